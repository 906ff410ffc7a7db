/*
 * Fills the stage-start dialog for one stage and handles its two ways out. Show(int) keeps the
 * checked index in _stage, which Fight later hands to the battle through MatchData, so it has to
 * run before Fight for the right stage to open. Awake connects the buttons to Exit and Fight.
 */
#include "menus/dialog_start_game.h"

#include "battle/ui_play.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_world_map.h"
#include "menus/main_controller.h"
#include "menus/menu_services.h"
#include "menus/mission_line.h"
#include "menus/screen_manager.h"

namespace fletchwold {

namespace {
// The first two stages keep the screen free of the banner.
constexpr int kLastStageWithoutBanner = 1;
}  // namespace

fletchwold::DialogStartGame* DialogManager::DialogStartGame() {
    return Dialog(_dialogStartGame, StartGamePrefab);
}

void DialogStartGame::Awake() {
    TDialog::Awake();
    // The listeners test this Ref at click time, so a click does nothing once the Ref is empty.
    fw::Ref<DialogStartGame> self(this);
    if (ButtonExit)
        ButtonExit->onClick().AddListener([self] {
            if (self) self->Exit();
        });
    if (ButtonFight)
        ButtonFight->onClick().AddListener([self] {
            if (self) self->Fight();
        });
}

void DialogStartGame::Show(int stage) {
    TDialog::Show();
    const auto& stages = Preference::Instance().DataGame.ListStages;
    // An index outside the list falls back to stage 0 here, before _stage, the mission targets and
    // the map name are taken from it.
    if (stage < 0 || stage >= static_cast<int>(stages.size())) stage = 0;
    _stage = stage;
    const std::array<int, 3> targets = DataManager::Instance().GetMissionRequire(stage);
    const StageInfo& info = stages[stage];
    for (size_t i = 0; i < TextMission.size(); ++i) {
        // The size test comes first, so a mission without an entry in MissionsStatus counts as not
        // done.
        const bool done = i < info.MissionsStatus.size() && info.MissionsStatus[i];
        MissionLine::Show(static_cast<int>(i), targets[i], done, !done, TextMission[i], ImageStarMission[i],
                          TextGoldMission[i], StarNormal, StarBlack);
    }
    if (TextMapName) TextMapName->SetText(UIPlay::StageName(stage));
    if (_stage > kLastStageWithoutBanner) MenuServices::ShowBanner(MenuServices::BannerPosition::Top);
}

void DialogStartGame::Exit() {
    Hide();
    // With a MainController in the world the map dialog can open over the menu; without one the
    // MAIN scene is opened instead.
    if (MainController::Current()) {
        if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogWorldMap()->Show();
    } else if (auto* screens = GameController::ScreenManager.Get()) {
        screens->OpenStage(ScreenManager::GAME_SCENE::MAIN);
    }
}

void DialogStartGame::Fight() {
    // Paying comes first: on a refusal this dialog stays open, and neither the match stage nor the
    // scene changes.
    if (!DataManager::Instance().SpentEnergy(EnergyPerBattle)) {
        if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogMoreEnergy()->Show();
        return;
    }
    Hide();
    // Set before OpenStage, so the choice is already stored when the PLAY scene is requested.
    DataManager::Instance().MatchData.Stage = _stage;
    if (auto* screens = GameController::ScreenManager.Get())
        screens->OpenStage(ScreenManager::GAME_SCENE::PLAY);
}

void DialogStartGame::Inspect(fw::InspectWriter& out) const { out.Field("Stage", _stage); }

}  // namespace fletchwold
