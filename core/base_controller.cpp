#include "core/base_controller.h"

#include "core/game_controller.h"
// Only the scene manager's record of the battle controller is read, a plain field: core needs the
// declaration, not the menus library.
#include "menus/screen_manager.h"

namespace fletchwold {

fw::Ref<fletchwold::GameController> BaseController::_gameController;

fletchwold::GameController* BaseController::GameController() const {
    if (!_gameController) _gameController = fletchwold::GameController::Instance();
    return _gameController.Get();
}

fletchwold::PlayController* BaseController::PlayController() const {
    const fletchwold::ScreenManager* screens = fletchwold::GameController::ScreenManager.Get();
    return screens ? screens->PlayController.Get() : nullptr;
}

fw::GameObject* BaseController::InstantiatePrefab(const std::string& resources) {
    return fw::Instantiate(resources);
}

}  // namespace fletchwold
