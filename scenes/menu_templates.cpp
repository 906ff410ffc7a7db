/*
 * Makes the main menu's dialogs and tiles available by calling the static Register of each
 * template class in turn; nothing is built or remembered here.
 */
#include "scenes/menu_templates.h"

#include "scenes/armor_item_template.h"
#include "scenes/dialog_armor_template.h"
#include "scenes/dialog_craft_template.h"
#include "scenes/dialog_more_energy_template.h"
#include "scenes/dialog_offer_template.h"
#include "scenes/dialog_open_chest_template.h"
#include "scenes/dialog_property_detail_template.h"
#include "scenes/dialog_setting_template.h"
#include "scenes/dialog_shop_template.h"
#include "scenes/dialog_start_game_template.h"
#include "scenes/dialog_tower_template.h"
#include "scenes/dialog_world_map_template.h"
#include "scenes/spin_item_template.h"

namespace fletchwold {

// SpinItemTemplate is registered here and in RegisterMatchDialogTemplates too, so a program that
// calls both runs its Register twice. Keep both calls unless each caller is known to run the other
// function as well.
void RegisterMenuTemplates() {
    ArmorItemTemplate::Register();
    DialogArmorTemplate::Register();
    DialogCraftTemplate::Register();
    DialogMoreEnergyTemplate::Register();
    DialogOfferTemplate::Register();
    DialogOpenChestTemplate::Register();
    DialogPropertyDetailTemplate::Register();
    DialogSettingTemplate::Register();
    DialogShopTemplate::Register();
    DialogStartGameTemplate::Register();
    DialogTowerTemplate::Register();
    DialogWorldMapTemplate::Register();
    // The chest's prize cards are the spin's tiles.
    SpinItemTemplate::Register();
}

}  // namespace fletchwold
