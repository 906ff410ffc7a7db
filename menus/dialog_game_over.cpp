/*
 * Settles a finished battle and shows its result. Show reads MatchData, pays gems and gold,
 * records a victory's missions and the next stage through JudgeMissions, and saves; it must run
 * once per match, since each call pays kills and head shots again. _coinBonus and _gemBonus carry
 * the amounts to OnShowComplete, which animates money already stored. The buttons then lead to a
 * replay for energy, the next stage's start dialog, the main scene, or the equipment dialog opened
 * over it.
 */
#include "menus/dialog_game_over.h"

#include "battle/prefab_controller.h"
#include "battle/ui_play.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/format_util.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/object/game_object.h"
#include "engine/tween/rotate_mode.h"
#include "engine/tween/tint_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_start_game.h"
#include "menus/menu_services.h"
#include "menus/mission_line.h"
#include "menus/screen_manager.h"
#include "services/ads_controller.h"

namespace fletchwold {

namespace {
// From the fourth open stage on, a result may bring an interstitial.
constexpr int kLastStageWithoutInterstitial = 2;
// The equipment button shows on a victory from stage index 4, on a defeat from index 3.
constexpr int kArcherButtonAfterWin = 3;
constexpr int kArcherButtonAfterLoss = 2;

// The star flight, in seconds of game time.
constexpr float kStarDelay = 0.5f;
constexpr float kStarDelayStep = 0.2f;
constexpr float kStarFadeIn = 0.2f;
constexpr float kStarMove = 0.7f;
// The turn outlasts the flight by 0.5 s, and the slot lights up when the turn ends, not on
// arrival.
constexpr float kStarTurn = 1.2f;

MatchData& Match() { return DataManager::Instance().MatchData; }

void SetText(const fw::Ref<fw::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const fw::Ref<fw::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetShown(const fw::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

ScreenManager* Screens() { return GameController::ScreenManager.Get(); }
}  // namespace

fletchwold::DialogGameOver* DialogManager::DialogGameOver() {
    return Dialog(_dialogGameOver, GameOverPrefab);
}

void DialogGameOver::Awake() {
    TDialog::Awake();
    fw::Ref<DialogGameOver> self(this);
    // connect takes self by reference but each handler copies it, so no listener refers to Awake's
    // locals afterwards.
    const auto connect = [&self](const fw::Ref<fw::Button>& button, void (DialogGameOver::*action)()) {
        if (!button) return;
        button->onClick().AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    connect(ButtonReplay, &DialogGameOver::Replay);
    connect(ButtonNext, &DialogGameOver::Next);
    connect(ButtonExit, &DialogGameOver::Exit);
    connect(ButtonArcher, &DialogGameOver::OpenEquipment);
}

void DialogGameOver::Show() {
    TDialog::Show();
    DataManager& data = DataManager::Instance();
    const MatchData& match = Match();
    auto& stages = Preference::Instance().DataGame.ListStages;
    // A stage index outside the saved list (a tampered battle) shows the first stage and records nothing.
    const bool known = match.Stage >= 0 && match.Stage < static_cast<int>(stages.size());
    const int stage = known ? match.Stage : 0;

    SetShown(ArcherWarning, data.ArcherWarning);
    SetText(TextMapName, UIPlay::StageName(stage));
    SetShown(ButtonNext, match.IsWin && stage < DataManager::MaxStage - 1);
    SetActive(GOVictory, match.IsWin);
    SetActive(GODefeat, !match.IsWin);

    SetText(TextEnemiesKill, std::to_string(match.EnemyDestroy));
    SetText(TextHeadShots, std::to_string(match.HeadShots));
    SetText(TextArrowFired, std::to_string(match.ArrowFired));
    SetText(TextTime, FormatUtil::FormatTime(static_cast<int64_t>(match.TimePlay), false));

    // Kills and head shots pay after a defeat too; mission gold is added on a victory alone.
    _coinBonus = match.EnemyDestroy * GoldPerKill;
    _gemBonus = match.HeadShots;
    SetText(TextEnemisKillBonus, "+" + std::to_string(_coinBonus));
    SetText(TextHeadShotBonus, "+" + std::to_string(match.HeadShots));
    data.EarnGem(_gemBonus);

    SetShown(MisionBlur, !match.IsWin);
    const std::array<int, 3> targets = data.GetMissionRequire(stage);
    bool showArcher = false;
    // JudgeMissions indexes the saved stages with the match's own number, so an unknown stage must
    // not reach it.
    if (match.IsWin && known) {
        // Winning is the first mission itself; the second is a least number of head shots, the
        // third a longest time. With targets[1] = 3 and targets[2] = 60, four head shots in 75 s
        // give true, true, false.
        const std::array<bool, 3> achieved = {true, match.HeadShots >= targets[1],
                                              match.TimePlay <= static_cast<float>(targets[2])};
        _coinBonus += JudgeMissions(achieved, targets);
        SetShown(ButtonReplay, false);
        showArcher = stage > kArcherButtonAfterWin && data.ArcherWarning;
    } else {
        const std::vector<bool>& saved = stages[stage].MissionsStatus;
        for (int i = 0; i < 3; ++i) {
            // The saved list may hold fewer than three entries; absent ones count as not done, and
            // their gold is shown as still to be won.
            const bool done = i < static_cast<int>(saved.size()) && saved[i];
            ShowMission(i, targets[i], done, !done);
        }
        SetShown(ButtonReplay, true);
        showArcher = stage > kArcherButtonAfterLoss;
    }
    SetShown(ButtonArcher, showArcher);

    SetText(TextCoinBonus, "+" + std::to_string(_coinBonus));
    data.EarnGold(_coinBonus);
    // The stage won, its stars and its gold are stored now: a crash before the next pause must not
    // take them back.
    Preference::Instance().SaveData();

    if (data.GetLastStage() > kLastStageWithoutInterstitial) {
        if (auto* ads = GameController::AdsController.Get()) ads->ShowInterstitial();
    }
    // Left out when the equipment button is shown, and on the first stage.
    if (!showArcher && stage > 0) MenuServices::ShowBanner(MenuServices::BannerPosition::BottomLeft);
}

int DialogGameOver::JudgeMissions(const std::array<bool, 3>& achieved, const std::array<int, 3>& targets) {
    const int stage = Match().Stage;
    auto& stages = Preference::Instance().DataGame.ListStages;
    std::vector<bool>& saved = stages[stage].MissionsStatus;
    saved.resize(3, false);
    int gold = 0;
    int flying = 0;
    for (int i = 0; i < 3; ++i) {
        // Gold and a flying star come with the first achievement alone. Saved {true, false, false}
        // and achieved {true, true, false}: missions 0 and 1 are lit, but mission 1 alone pays.
        const bool fresh = !saved[i] && achieved[i];
        ShowMission(i, targets[i], saved[i] || achieved[i], fresh);
        if (fresh) {
            gold += MissionGold(i);
            // Follows ShowMission because FlyStar copies the sprite it finds in the slot. The
            // order counts flying stars, not missions, so there is no gap in their timing.
            FlyStar(i, flying++);
        }
        // Any victory opens the next stage, whatever the other missions gave; the last stage has
        // none to open.
        if (stage < DataManager::MaxStage - 1) stages[stage + 1].IsOpen = true;
        saved[i] = saved[i] || achieved[i];
    }
    return gold;
}

void DialogGameOver::ShowMission(int index, int target, bool lit, bool showGold) {
    MissionLine::Show(index, target, lit, showGold, TextMission[index], ImageStarMission[index],
                      TextGoldMission[index], StarNormal, StarBlack);
}

void DialogGameOver::FlyStar(int index, int order) {
    fw::Image* slot = ImageStarMission[index].Get();
    if (!slot) return;
    // The copy takes the slot's sprite before the slot is darkened below; the other way round a
    // black star would fly.
    fw::Image* star = CreateImage(slot->sprite(), transform());
    fw::RectTransform* rect = fw::UI::RectOf(star->gameObject());
    rect->SetSizeDelta(glm::vec2(slot->rectTransform()->rect().width, slot->rectTransform()->rect().height));
    slot->SetSprite(StarBlack);
    star->SetColor(fw::Color{1.0f, 1.0f, 1.0f, 0.0f});
    // The star passes over the dialog and must not catch presses meant for the buttons.
    star->SetRaycastTarget(false);

    fw::Ref<fw::Image> flying(star);
    fw::Ref<fw::Image> target(slot);
    fw::Ref<DialogGameOver> self(this);
    fw::Transform* moving = star->transform();
    const glm::vec3 from = GOVictory ? GOVictory->transform()->position() : moving->position();
    // The first star waits 0.5 + 0.2 = 0.7 s, the second 0.9 s, the third 1.1 s.
    fw::Tweens::CreateSequence()
        .AppendInterval(kStarDelay + kStarDelayStep * static_cast<float>(order + 1))
        .AppendCallback([flying, from] {
            if (flying) flying->transform()->SetPosition(from);
        })
        .Append(fw::TintTweens::Fade(star, 1.0f, kStarFadeIn))
        .AppendCallback([flying, target, self] {
            if (!flying || !target) return;
            fw::Transform* t = flying->transform();
            // The slot's position is read at take-off and not in Show, so a slot moved meanwhile
            // is still hit.
            fw::DOMove(t, target->transform()->position(), kStarMove)
                .SetEase(fw::Ease::InQuad)
                .OnComplete([] { MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_STAR); });
            // FastBeyond360 keeps the full turn; by the shortest way -360 degrees would be no
            // movement.
            fw::DOLocalRotate(t, {0.0f, 0.0f, -360.0f}, kStarTurn, fw::RotateMode::FastBeyond360)
                .OnComplete([flying, target, self] {
                    if (target && self) target->SetSprite(self->StarNormal);
                    if (flying) fw::Destroy(flying->gameObject());
                });
        })
        .SetTarget(star);
}

void DialogGameOver::OnShowComplete() {
    if (!BalanceGroup) return;
    BalanceGroup->UpdateBalancing();
    fletchwold::PrefabController* effects = GameController::PrefabController.Get();
    if (!effects) return;
    // One coin flies for each full GoldPerCoin; were that 10, then 57 gold would send 5 coins and
    // 10 gold none, as the test is strict.
    if (_coinBonus > GoldPerCoin && TextCoinBonus)
        effects->StartMoneyEffect(glm::vec2(TextCoinBonus->transform()->position()),
                                  BalanceGroup->ImageGold.Get(), _coinBonus / GoldPerCoin);
    if (_gemBonus > 0 && TextHeadShotBonus)
        effects->StartMoneyEffect(glm::vec2(TextHeadShotBonus->transform()->position()),
                                  BalanceGroup->ImageGem.Get(), _gemBonus);
}

void DialogGameOver::Replay() {
    // Energy is taken before the dialog closes, so a refusal leaves this result open beneath the
    // energy dialog.
    if (!DataManager::Instance().SpentEnergy(EnergyPerBattle)) {
        if (auto* dialogs = GameController::DialogManager.Get()) {
            if (fletchwold::DialogMoreEnergy* energy = dialogs->DialogMoreEnergy()) energy->Show();
        }
        return;
    }
    Hide();
    if (ScreenManager* screens = Screens()) screens->OpenStage(ScreenManager::GAME_SCENE::PLAY);
}

void DialogGameOver::Next() {
    Hide();
    if (auto* dialogs = GameController::DialogManager.Get()) {
        // Show offers ButtonNext only after a win before the last stage, so there is a following
        // index to open.
        if (fletchwold::DialogStartGame* start = dialogs->DialogStartGame()) start->Show(Match().Stage + 1);
    }
}

void DialogGameOver::Exit() {
    Hide();
    if (ScreenManager* screens = Screens()) screens->OpenStage(ScreenManager::GAME_SCENE::MAIN);
}

void DialogGameOver::OpenEquipment() {
    Hide();
    ScreenManager* screens = Screens();
    if (!screens) return;
    // The callback captures nothing, so it does not need this dialog to survive the change of
    // scene.
    screens->OpenStage(ScreenManager::GAME_SCENE::MAIN, [] {
        DataManager::Instance().ArcherWarning = false;
        if (auto* dialogs = GameController::DialogManager.Get()) {
            if (fletchwold::DialogArmor* armor = dialogs->DialogArmor()) armor->Show();
        }
    });
}

void DialogGameOver::Inspect(fw::InspectWriter& out) const {
    out.Field("CoinBonus", _coinBonus);
    out.Field("GemBonus", _gemBonus);
}

}  // namespace fletchwold
