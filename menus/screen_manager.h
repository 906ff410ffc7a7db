#pragma once
#include <functional>

#include "core/base_controller.h"
#include "core/stage_controller.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace fletchwold {

class MainController;
class PlayController;

/// Switches between the game's scenes behind the loading overlay. Lives under the persistent hub and
/// survives every switch; reached as GameController::ScreenManager. Main thread only.
class ScreenManager : public BaseController {
  public:
    /// The game's scenes, by the number the rest of the game uses.
    enum class GAME_SCENE : int { LOAD = 0, MAIN = 1, PLAY = 2 };
    /// The name of the scene that a value loads ("Load", "Main", "Play").
    static const char* SceneName(GAME_SCENE gameScene);

    /// The main menu's controller, recorded when the main menu has loaded; not cleared when it unloads,
    /// so test that it is alive before use.
    fw::Ref<fletchwold::MainController> MainController;
    /// The battle's controller, recorded when the battle scene has loaded; not cleared either.
    fw::Ref<fletchwold::PlayController> PlayController;
    /// The controller of the main menu or battle scene now shown (the loading scene's is never recorded).
    fw::Ref<StageController> CurrentStage;
    /// The scene requested last, set when its loading begins.
    GAME_SCENE GameScene = GAME_SCENE::LOAD;

    /// Switches to `gameScene`: covers the screen with the loading overlay, resets the time scale to 1,
    /// closes the current scene's controller after 0.2 s, loads the new scene, waits 0.3 s, uncovers the
    /// screen, runs `callBack` (if any) and then the new controller's OnStageOpen. A newer call abandons a
    /// switch still in progress; the abandoned callback never runs.
    void OpenStage(GAME_SCENE gameScene, std::function<void()> callBack = nullptr);

    /// True while a switch is under way (from OpenStage to the new controller's OnStageOpen).
    bool switching() const { return _switching.running(); }

    std::string TypeName() const override { return "ScreenManager"; }
    void Inspect(fw::InspectWriter& out) const override;

  private:
    fw::Routine Switch(GAME_SCENE gameScene, std::function<void()> callBack);
    /// Closes every dialog still open over the scene that is closing (the loading overlay excepted): a
    /// pause or result dialog belongs to its battle and must not follow the player into the menu.
    void CloseSceneDialogs();
    /// Records the controller of the scene just loaded.
    void RecordStage(GAME_SCENE gameScene);

    fw::RoutineHandle _switching;
};

}  // namespace fletchwold
