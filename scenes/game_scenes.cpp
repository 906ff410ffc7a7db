/*
 * Runs the registrations in one pass: links, then scenes, then templates. RegisterLoadScene only
 * hands the engine a builder, so the hub appears when "Load" is loaded, and the links answer
 * emptily until then.
 */
#include "scenes/game_scenes.h"

#include "scenes/dialog_load_template.h"
#include "scenes/game_links.h"
#include "scenes/load_scene.h"
#include "scenes/main_scene.h"
#include "scenes/match_dialog_templates.h"
#include "scenes/menu_templates.h"
#include "scenes/play_scene.h"
#include "scenes/simulated_ad_template.h"
#include "scenes/toast_template.h"

namespace fletchwold {

void RegisterGameScenes() {
    GameLinks::Install();
    RegisterLoadScene();
    RegisterMainScene();
    RegisterPlayScene();

    DialogLoadTemplate::Register();
    RegisterToastTemplate();
    RegisterSimulatedAdTemplates();
    RegisterMatchDialogTemplates();
    RegisterMenuTemplates();
}

}  // namespace fletchwold
