#include "menus/screen_manager.h"

#include <utility>

#include "battle/play_controller.h"
#include "core/game_controller.h"
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/world.h"
#include "menus/dialog_load.h"
#include "menus/dialog_manager.h"

namespace fletchwold {

namespace {
// Seconds of game time the overlay covers the old scene before it closes, and the new one before it
// opens.
constexpr float kCloseDelay = 0.2f;
constexpr float kOpenDelay = 0.3f;

fletchwold::DialogLoad* Overlay() {
    fletchwold::DialogManager* dialogs = GameController::DialogManager.Get();
    return dialogs ? dialogs->DialogLoad() : nullptr;
}

/// The first T of the loaded scenes (the persistent hub carries no scene controller).
template <class T>
T* FindLoaded() {
    for (const auto& scene : fw::World::Current().scenes()) {
        if (scene->persistent()) continue;
        for (const auto& root : scene->roots()) {
            if (T* found = root->GetComponentInChildren<T>()) return found;
        }
    }
    return nullptr;
}
}  // namespace

const char* ScreenManager::SceneName(GAME_SCENE gameScene) {
    switch (gameScene) {
        case GAME_SCENE::LOAD:
            return "Load";
        case GAME_SCENE::MAIN:
            return "Main";
        case GAME_SCENE::PLAY:
            return "Play";
    }
    return "Load";
}

void ScreenManager::OpenStage(GAME_SCENE gameScene, std::function<void()> callBack) {
    if (fletchwold::DialogLoad* overlay = Overlay()) overlay->Show(nullptr);
    fw::Time::SetTimeScale(1.0f);
    StopAllRoutines();
    _switching = StartRoutine(Switch(gameScene, std::move(callBack)));
}

fw::Routine ScreenManager::Switch(GAME_SCENE gameScene, std::function<void()> callBack) {
    co_await fw::WaitForSeconds{kCloseDelay};
    if (StageController* stage = CurrentStage.Get()) stage->OnStageClose();
    CloseSceneDialogs();
    GameScene = gameScene;
    const auto loading = fw::Engine::Current().scenes().LoadAsync(SceneName(gameScene));
    while (loading && !loading->isDone) co_await fw::WaitForEndOfFrame{};
    RecordStage(gameScene);
    co_await fw::WaitForSeconds{kOpenDelay};
    if (fletchwold::DialogLoad* overlay = Overlay()) overlay->Hide();
    // The dialogs' canvas is drawn over the screen whatever the scene's camera, so there is no camera
    // to hand it here.
    if (callBack) callBack();
    if (StageController* stage = CurrentStage.Get()) stage->OnStageOpen();
}

void ScreenManager::CloseSceneDialogs() {
    fletchwold::DialogManager* dialogs = GameController::DialogManager.Get();
    if (!dialogs) return;
    const fletchwold::DialogLoad* overlay = dialogs->DialogLoad();
    // Copied: a dialog's Hide may open another dialog, which would grow the list under the loop.
    const std::vector<fw::Ref<Popup>> open = dialogs->ListDialogs;
    for (const fw::Ref<Popup>& dialog : open) {
        if (dialog && dialog.Get() != overlay && dialog->gameObject()->activeSelf()) dialog->Hide();
    }
}

void ScreenManager::RecordStage(GAME_SCENE gameScene) {
    if (gameScene == GAME_SCENE::LOAD) return;
    if (gameScene == GAME_SCENE::PLAY) {
        if (fletchwold::PlayController* play = FindLoaded<fletchwold::PlayController>()) {
            PlayController = play;
            CurrentStage = play;
            return;
        }
    }
    // A scene whose own controller is not built yet is run by whatever scene controller it carries; a
    // scene without any leaves the previous record in place.
    if (StageController* stage = FindLoaded<StageController>()) CurrentStage = stage;
}

void ScreenManager::Inspect(fw::InspectWriter& out) const {
    out.Field("GameScene", SceneName(GameScene));
    out.Field("CurrentStage", CurrentStage ? CurrentStage->gameObject()->name() : std::string());
    out.Field("switching", switching());
}

}  // namespace fletchwold
