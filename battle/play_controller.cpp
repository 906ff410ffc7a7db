/*
 * Drives a battle from scene opening to result dialog. Opening the stage resets the field, sets
 * PLAY and starts the spawner, which lists its enemies here; each death comes back through
 * KillEnemy, and a fallen archer or tower through OnGameOver. Those two start the ending routines,
 * which wait on game time between steps and then open a dialog. The routines and their callers
 * share _end and GameStatus: _end settles the outcome once, while GameStatus says whether play is
 * running, so code that resumes after a wait must check them again.
 */
#include "battle/play_controller.h"

#include <algorithm>

#include "battle/character_controller.h"
#include "battle/enemy.h"
#include "battle/ingame_effect.h"
#include "battle/level_controller.h"
#include "battle/match_dialogs.h"
#include "battle/match_link.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "battle/tut_group.h"
#include "battle/ui_play.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/object/installed.h"
#include "engine/object/templates.h"
#include "engine/render/camera.h"
#include "engine/tween/camera_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "services/analytics_controller.h"
#include "services/audio_controller.h"

namespace fletchwold {

namespace {
// Where the camera rests during play, and how it frames the end of a battle.
constexpr glm::vec3 kCameraRest{0.0f, 0.0f, -10.0f};
constexpr float kCameraRestSize = 5.0f;
constexpr float kVictoryZoomSize = 3.0f;
constexpr glm::vec3 kVictoryFrameOffset{3.5f, -1.0f, 0.0f};
constexpr float kDefeatZoomSize = 4.0f;
constexpr glm::vec3 kDefeatFrame{-1.0f, -1.0f, -10.0f};
constexpr float kCameraMoveSeconds = 1.0f;

MatchData& Match() { return DataManager::Instance().MatchData; }

void LogEvent(const std::string& name) {
    if (AnalyticsController* analytics = GameController::AnalyticsController.Get()) analytics->LogEvent(name);
}

// Takes a member pointer so a caller can pick the dialog in one expression. Without installed
// dialogs nothing opens, yet the calling routine carries on with its status changes.
void Open(void (MatchDialogs::*show)()) {
    if (MatchDialogs* dialogs = fw::Installed<MatchDialogs>::Get()) (dialogs->*show)();
}

/// Whether the first mission (the win itself) of the stage was already achieved; a stage outside the
/// saved list counts as never won.
bool FirstMissionDone(int stage) {
    const auto& stages = Preference::Instance().DataGame.ListStages;
    if (stage < 0 || stage >= static_cast<int>(stages.size())) return false;
    const auto& missions = stages[static_cast<size_t>(stage)].MissionsStatus;
    return !missions.empty() && missions[0];
}
}  // namespace

void PlayController::Start() {
    if (AudioController* audio = GameController::AudioController.Get()) {
        audio->PlayLoop(DATA_RESOURCES::AUDIO::PLAY_BACKGROUND);
        audio->StopLoopSoundEffect(DATA_RESOURCES::AUDIO::MENU_BACKGROUND);
    }
}

void PlayController::Update() {
    // Battle time grows in PLAY alone, while the shield below counts down in any status.
    if (GameStatus == fletchwold::GameStatus::PLAY) Match().TimePlay += fw::Time::deltaTime();
    if (fw::GameObject* shield = Shield.Get(); shield && shield->activeSelf()) {
        _timeShield -= fw::Time::deltaTime();
        if (_timeShield <= 0.0f) shield->SetActive(false);
    }
}

void PlayController::OnStageOpen() {
    StageController::OnStageOpen();
    StartGame();
}

void PlayController::StartGame() {
    // Static, so the count goes on when a new scene brings a new controller; a reset leaves it
    // alone too.
    static int battlesStarted = 0;
    _battleNumber = ++battlesStarted;
    // The reset has to come before StartLevel: it empties the enemy list and stops the spawner, so
    // afterwards it would wipe out the new wave. Match().Stage survives it and still names the
    // level to start.
    ResetGame();
    GameStatus = fletchwold::GameStatus::PLAY;
    if (fletchwold::LevelController* level = LevelController.Get()) level->StartLevel(Match().Stage);
    if (Preference::Instance().DataGame.IsTutorial) {
        LogEvent("start_tutorial");
        fw::Transform* screen = UIPlay ? UIPlay->transform() : nullptr;
        TutGroup = fw::InstantiateAs<fletchwold::TutGroup>(GoTut, screen);
    } else {
        LogLevelEvent("start_game_level_");
    }
}

void PlayController::ResetGame() {
    if (Player) Player->SetUpCharacter(0);
    if (Tower) Tower->SetUpTower(0);
    NumSecondChance = 1;
    _end = End::None;
    Match().Reset();
    // Destroying the objects and clearing the list go together. No KillEnemy call is made here, so
    // a reset neither counts kills nor sets off a victory.
    for (const fw::Ref<Enemy>& enemy : _listEnemy) {
        if (enemy) fw::Destroy(enemy->gameObject());
    }
    _listEnemy.clear();
    if (LevelController) LevelController->ResetGame();
    if (fw::Camera* camera = MainCamera.Get()) {
        camera->transform()->SetPosition(kCameraRest);
        camera->SetOrthographicSize(kCameraRestSize);
    }
    if (UIPlay) UIPlay->ResetGame();
    for (const fw::Ref<fw::GameObject>& projectile : ListProjectiles) {
        if (projectile) fw::Destroy(projectile.Get());
    }
    ListProjectiles.clear();
}

void PlayController::AddEnemy(Enemy* enemy) {
    if (enemy) _listEnemy.emplace_back(enemy);
}

void PlayController::KillEnemy(Enemy* enemy) {
    // Enemies destroyed elsewhere (a reset) are dropped too, so the list only holds the living.
    _listEnemy.erase(std::remove_if(_listEnemy.begin(), _listEnemy.end(),
                                    [enemy](const fw::Ref<Enemy>& e) { return !e || e.Get() == enemy; }),
                     _listEnemy.end());
    // An empty list alone is no win: between waves LastWave is still false. The status test keeps
    // a kill made during a wait or pause from starting the victory, and IsDecided keeps the
    // routine from starting twice.
    if (_listEnemy.empty() && LevelController && LevelController->LastWave &&
        GameStatus == fletchwold::GameStatus::PLAY && !IsDecided()) {
        StartRoutine(Victory());
    }
    Match().EnemyDestroy += 1;
    if (UIPlay) UIPlay->UpdateProgressGame();
}

bool PlayController::AllEnemyDead() const { return EnemyInMap() == 0; }

int PlayController::EnemyInMap() const {
    // A reference to a destroyed enemy tests false, so the number is right even before KillEnemy
    // has purged such entries from the list.
    return static_cast<int>(
        std::count_if(_listEnemy.begin(), _listEnemy.end(), [](const fw::Ref<Enemy>& e) { return bool(e); }));
}

Enemy* PlayController::FindWeakEnemy(bool isRandom) const {
    std::vector<Enemy*> living;
    for (const fw::Ref<Enemy>& enemy : _listEnemy) {
        if (enemy) living.push_back(enemy.Get());
    }
    if (living.empty()) return nullptr;
    // The upper bound is exclusive: with three living enemies the index is 0, 1 or 2. The empty
    // case has to return earlier, as there would be no valid index.
    if (isRandom) return living[static_cast<size_t>(fw::Random::Range(0, static_cast<int>(living.size())))];
    // min_element keeps the first of equal values, so ties go to the enemy that appeared first.
    return *std::min_element(living.begin(), living.end(), [](const Enemy* a, const Enemy* b) {
        return a->CurrentHearth < b->CurrentHearth;
    });
}

std::vector<Enemy*> PlayController::FindNearEnemy(const glm::vec2& position, float distance) const {
    std::vector<Enemy*> near;
    for (const fw::Ref<Enemy>& enemy : _listEnemy) {
        // The distance is inclusive: an enemy exactly at the limit is taken.
        if (enemy && enemy->Distance(position) <= distance) near.push_back(enemy.Get());
    }
    return near;
}

void PlayController::OnGameOver() {
    if (IsDecided()) return;
    if (CharacterController) CharacterController->ResetGame();
    // The chance is tested before it is used up below; the other order would turn the first fall
    // into a defeat. A second fall finds the count at 0 and starts Defeat, even while the
    // SecondChance routine is still in its half-second wait.
    StartRoutine(AvailSecondChance() ? SecondChance() : Defeat());
    NumSecondChance -= 1;
}

bool PlayController::AvailSecondChance() const {
    const MatchData& match = Match();
    // Integer division rounds the half down, and the comparison is strict: of 5 enemies 3 must be
    // dead (5 / 2 = 2), and of 4 also 3.
    return !IsDecided() && NumSecondChance > 0 && match.EnemyDestroy > match.TotalEnemy / 2;
}

// The battle goes on where it stood: enemies, statistics and spawner are not reset, and
// NumSecondChance is not refilled, so the next fall is the defeat.
void PlayController::OnSecondChance() {
    fw::Time::SetTimeScale(1.0f);
    GameStatus = fletchwold::GameStatus::PLAY;
    if (Tower) Tower->SetFullHP();
    if (Player) Player->SetFullHP();
    if (UIPlay) UIPlay->UpdateProgressGame();
}

// Changes the status but not the time scale, whereas Resume sets both.
bool PlayController::SetPause() {
    if (GameStatus != fletchwold::GameStatus::PLAY) return false;
    GameStatus = fletchwold::GameStatus::PAUSE;
    return true;
}

void PlayController::Resume() {
    if (GameStatus != fletchwold::GameStatus::PAUSE) return;
    fw::Time::SetTimeScale(1.0f);
    GameStatus = fletchwold::GameStatus::PLAY;
}

void PlayController::ActiveShield() {
    if (Shield) Shield->SetActive(true);
    // Assigned, not added: activating again with 2 seconds left gives 5 seconds, not 7.
    _timeShield = kShieldSeconds;
}

fw::Routine PlayController::Victory() {
    // Set ahead of the first wait, so a fall reported while the camera moves is turned away by
    // OnGameOver.
    _end = End::Victory;
    DataGame& game = Preference::Instance().DataGame;
    if (game.IsTutorial) {
        // Cleared on the win, so the next StartGame shows no hint and logs the level event
        // instead. A lost tutorial leaves it set and is played as a tutorial again.
        game.IsTutorial = false;
        LogEvent("pass_tutorial");
    } else {
        LogLevelEvent("win_game_level_");
    }
    if (CharacterController) CharacterController->ResetGame();
    if (UIPlay) UIPlay->HideLayout();
    GameStatus = fletchwold::GameStatus::GAMEOVER;
    Match().IsWin = true;
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_VICTORY);

    co_await fw::WaitForSeconds{1.0f};
    if (fw::Camera* camera = MainCamera.Get()) {
        fw::DOOrthoSize(camera, kVictoryZoomSize, kCameraMoveSeconds);
        if (Player) {
            const glm::vec3 archer = Player->transform()->position();
            // The camera keeps its resting depth and frames a point beside the archer: with the
            // archer at (-6, -2) it goes to (-2.5, -3, -10).
            fw::DOMove(camera->transform(),
                       glm::vec3(archer.x, archer.y, kCameraRest.z) + kVictoryFrameOffset,
                       kCameraMoveSeconds);
        }
    }
    if (IngameEffect && Player)
        IngameEffect->StartWinEffect(Player->transform()->position() + glm::vec3(0, 1, 0));

    co_await fw::WaitForSeconds{2.0f};
    // The first mission is the win itself, recorded by the result dialog: a first win opens the spin.
    Open(FirstMissionDone(Match().Stage) ? &MatchDialogs::ShowGameOver : &MatchDialogs::ShowSpin);
}

fw::Routine PlayController::SecondChance() {
    // WAIT stops the battle clock and makes SetPause refuse, so no pause can slip in before the
    // offer appears.
    GameStatus = fletchwold::GameStatus::WAIT;
    co_await fw::WaitForSeconds{0.5f};
    // The other actor's fall may have lost the battle meanwhile (the tower's last blast): no offer then.
    if (IsDecided()) co_return;
    Open(&MatchDialogs::ShowSecondChance);
    GameStatus = fletchwold::GameStatus::PAUSE;
}

fw::Routine PlayController::Defeat() {
    // Also cancels an offer still pending: the SecondChance routine sees the decided battle after
    // its wait and ends without a dialog.
    _end = End::Defeat;
    if (UIPlay) UIPlay->HideLayout();
    Match().IsWin = false;
    // The wait below runs on game time, so a time scale left at 0 would hold the defeat there and
    // the result dialog would never open.
    fw::Time::SetTimeScale(1.0f);
    GameStatus = fletchwold::GameStatus::WAIT;
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_LOSE);
    for (const fw::Ref<Enemy>& enemy : _listEnemy) {
        if (enemy) enemy->SetTrigger("idle");
    }
    if (fw::Camera* camera = MainCamera.Get()) {
        fw::DOOrthoSize(camera, kDefeatZoomSize, kCameraMoveSeconds).SetUpdate(true);
        fw::DOMove(camera->transform(), kDefeatFrame, kCameraMoveSeconds).SetUpdate(true);
    }

    co_await fw::WaitForSeconds{2.0f};
    // The status stays WAIT during the camera move and becomes GAMEOVER as the result opens;
    // Victory sets GAMEOVER before its first wait.
    GameStatus = fletchwold::GameStatus::GAMEOVER;
    Open(&MatchDialogs::ShowGameOver);
    LogLevelEvent("lose_game_level_");
}

void PlayController::LogLevelEvent(const std::string& prefix) const {
    // Stage counts from 0: stage 4 is logged with the number 5, stage 5 (number 6) is not logged.
    const int stageNumber = Match().Stage + 1;
    if (stageNumber % 5 == 0) LogEvent(prefix + std::to_string(stageNumber));
}

void PlayController::Inspect(fw::InspectWriter& out) const {
    out.Field("GameStatus", GameStatusName(GameStatus));
    out.Field("NumSecondChance", NumSecondChance);
    out.Field("EnemyInMap", EnemyInMap());
    out.Field("ShieldActive", Shield && Shield->activeSelf());
    // The raw list size, which still includes projectiles destroyed since they were listed, unlike
    // EnemyInMap above.
    out.Field("ListProjectiles", static_cast<int>(ListProjectiles.size()));
    out.Field("HasTutorial", static_cast<bool>(TutGroup));
    out.Field("BattleNumber", _battleNumber);
    out.Field("End", _end == End::Victory ? "victory" : (_end == End::Defeat ? "defeat" : "none"));
    // The battle's statistics, so a driven battle can be judged from outside.
    const fletchwold::MatchData& stats = DataManager::Instance().MatchData;
    out.Field("TotalEnemy", stats.TotalEnemy);
    out.Field("EnemyDestroy", stats.EnemyDestroy);
    out.Field("HeadShots", stats.HeadShots);
    out.Field("ArrowFired", stats.ArrowFired);
    out.Field("IsWin", stats.IsWin);
}

}  // namespace fletchwold
