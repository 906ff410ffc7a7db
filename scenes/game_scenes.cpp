#include "scenes/game_scenes.h"

#include "engine/app/scene_loader.h"
#include "engine/object/game_object.h"
#include "scenes/dialog_load_template.h"
#include "scenes/load_scene.h"
#include "scenes/match_dialog_templates.h"
#include "scenes/pending_stage_controller.h"
#include "scenes/play_scene.h"
#include "scenes/simulated_ad_template.h"
#include "scenes/toast_template.h"

namespace fletchwold {

namespace {
/// A scene holding only its controller's object, until the scene itself is built.
void RegisterPendingScene(const char* scene, const char* controller) {
    fw::SceneLoader::Register(scene, [controller](fw::Scene&) {
        fw::GameObject::Create(controller)->AddComponent<PendingStageController>();
    });
}
}  // namespace

void RegisterGameScenes() {
    RegisterLoadScene();
    RegisterPendingScene("Main", "MainController");
    RegisterPendingScene("Play", "PlayController");
    RegisterPlayScene();

    RegisterDialogLoadTemplate();
    RegisterToastTemplate();
    RegisterSimulatedAdTemplates();
    RegisterMatchDialogTemplates();
}

}  // namespace fletchwold
