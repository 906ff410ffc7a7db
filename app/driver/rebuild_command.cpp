#include "app/driver/rebuild_command.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_load.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_offer.h"
#include "menus/dialog_open_chest.h"
#include "menus/dialog_pause.h"
#include "menus/dialog_property_detail.h"
#include "menus/dialog_second_chance.h"
#include "menus/dialog_setting.h"
#include "menus/dialog_shop.h"
#include "menus/dialog_spin.h"
#include "menus/dialog_start_game.h"
#include "menus/dialog_tower.h"
#include "menus/dialog_world_map.h"
#include "menus/screen_manager.h"
#include "scenes/dialog_armor_template.h"
#include "scenes/dialog_craft_template.h"
#include "scenes/dialog_game_over_template.h"
#include "scenes/dialog_load_template.h"
#include "scenes/dialog_more_energy_template.h"
#include "scenes/dialog_offer_template.h"
#include "scenes/dialog_open_chest_template.h"
#include "scenes/dialog_pause_template.h"
#include "scenes/dialog_property_detail_template.h"
#include "scenes/dialog_second_chance_template.h"
#include "scenes/dialog_setting_template.h"
#include "scenes/dialog_shop_template.h"
#include "scenes/dialog_spin_template.h"
#include "scenes/dialog_start_game_template.h"
#include "scenes/dialog_tower_template.h"
#include "scenes/dialog_world_map_template.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
/// The templates built from tunables, each with the registry's accessor that makes and caches it.
struct Rebuilt {
    const char* path;
    Popup* (*open)(DialogManager& dialogs);
};
const Rebuilt kRebuilt[] = {
    {DialogTowerTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogTower(); }},
    {DialogShopTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogShop(); }},
    {DialogPauseTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogPause(); }},
    {DialogSettingTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogSetting(); }},
    {DialogMoreEnergyTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogMoreEnergy(); }},
    {DialogSecondChanceTemplate::kTemplate,
     [](DialogManager& d) -> Popup* { return d.DialogSecondChance(); }},
    {DialogOfferTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogOffer(); }},
    {DialogGameOverTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogGameOver(); }},
    {DialogWorldMapTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogWorldMap(); }},
    {DialogOpenChestTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogOpenChest(); }},
    {DialogSpinTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogSpin(); }},
    {DialogCraftTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogCraft(); }},
    {DialogPropertyDetailTemplate::kTemplate,
     [](DialogManager& d) -> Popup* { return d.DialogPropertyDetail(); }},
    {DialogArmorTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogArmor(); }},
    {DialogStartGameTemplate::kTemplate, [](DialogManager& d) -> Popup* { return d.DialogStartGame(); }},
};

/// The dialog of template `path` the registry made (only if on screen when `shownOnly`), or null.
Popup* Made(const DialogManager& dialogs, const std::string& path, bool shownOnly = false) {
    for (const fw::Ref<Popup>& listed : dialogs.ListDialogs) {
        Popup* popup = listed.Get();
        if (!popup || popup->gameObject()->templatePath() != path) continue;
        if (!shownOnly || popup->gameObject()->activeSelf()) return popup;
    }
    return nullptr;
}

/// The loading overlay shows only while a scene switch runs, so it is dropped whether on screen or not:
/// the next switch builds it from the files. One covering a switch under way is built again at once
/// (true); not one already fading out, which would then stay for good.
bool RebuildOverlay(DialogManager& dialogs) {
    Popup* overlay = Made(dialogs, DialogLoadTemplate::kTemplate);
    if (!overlay) return false;
    const ScreenManager* screens = GameController::ScreenManager.Get();
    const bool covering = overlay->gameObject()->activeSelf() && screens && screens->switching();
    fw::Destroy(overlay->gameObject());
    if (covering) dialogs.DialogLoad()->Show();
    return covering;
}

DriverReply Rebuild(const std::vector<std::string>& args) {
    JsonValue problems = JsonValue::Array();
    for (std::string& problem :
         Tunables::Reload(args.empty() ? std::filesystem::path() : std::filesystem::path(args[0])))
        problems.Push(std::move(problem));
    JsonValue rebuilt = JsonValue::Array();
    if (DialogManager* dialogs = GameController::DialogManager.Get()) {
        for (const Rebuilt& dialog : kRebuilt) {
            Popup* shown = Made(*dialogs, dialog.path, true);
            if (!shown) continue;
            // The cached dialog reads empty at once, so the accessor makes a new one from the files.
            fw::Destroy(shown->gameObject());
            if (Popup* fresh = dialog.open(*dialogs)) fresh->Show();
            rebuilt.Push(dialog.path);
        }
        if (RebuildOverlay(*dialogs)) rebuilt.Push(DialogLoadTemplate::kTemplate);
        // The toast is made once and kept: dropped (a message on screen goes with it), the next message
        // builds it from the files.
        if (Popup* toast = Made(*dialogs, dialogs->ToastPrefab)) fw::Destroy(toast->gameObject());
    }
    JsonValue fields = JsonValue::Object();
    fields.Set("rebuilt", std::move(rebuilt));
    fields.Set("problems", std::move(problems));
    return DriverReply::Ok(std::move(fields));
}
}  // namespace

void RebuildCommand::Register() { Driver::RegisterCommand("rebuild", Rebuild); }

}  // namespace fletchwold
