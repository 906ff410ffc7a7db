/*
 * Prepares the purchase and daily data, waits briefly, then opens the first scene, chosen by the
 * tutorial flag.
 */
#include "menus/load_controller.h"

#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "menus/screen_manager.h"

namespace fletchwold {

namespace {
// Seconds of game time the loading scene stays before leaving.
constexpr float kLeaveDelay = 0.5f;
}  // namespace

void LoadController::Start() { StartRoutine(StartUp()); }

fw::Routine LoadController::StartUp() {
    DataManager& data = DataManager::Instance();
    // Both calls come before the wait, so they are done before another scene is requested.
    data.InitPurchase();
    data.InitDaily();
    co_await fw::WaitForSeconds{kLeaveDelay};
    // Looked up after the wait, at the moment of use; without a ScreenManager the routine ends
    // here.
    fletchwold::ScreenManager* screens = GameController::ScreenManager.Get();
    if (!screens) co_return;
    screens->OpenStage(Preference::Instance().DataGame.IsTutorial ? ScreenManager::GAME_SCENE::PLAY
                                                                  : ScreenManager::GAME_SCENE::MAIN);
}

}  // namespace fletchwold
