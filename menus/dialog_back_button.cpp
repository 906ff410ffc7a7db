/*
 * Maps a dialog to one of its own buttons by testing its dynamic type against the known dialog
 * classes, one after the other. The first match returns that dialog's button, so a class derived
 * from a listed one would have to be tested before its base. A dialog type with no line here falls
 * through to null.
 */
#include "menus/dialog_back_button.h"

#include "engine/ui/button.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_game_over.h"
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

namespace fletchwold {

namespace {
// The pointer form of dynamic_cast yields null on a mismatch instead of throwing, which is what
// lets the chain move on.
template <class T>
const T* As(const Popup& dialog) {
    return dynamic_cast<const T*>(&dialog);
}
}  // namespace

// The button stays the dialog's own. A matched dialog whose button reference is unset also gives
// null, so callers must test the result.
fw::Button* DialogBackButton::Of(const Popup& dialog) {
    if (const auto* d = As<DialogArmor>(dialog)) return d->ButtonBack.Get();
    if (const auto* d = As<DialogCraft>(dialog)) return d->ButtonBack.Get();
    if (const auto* d = As<DialogGameOver>(dialog)) return d->ButtonExit.Get();
    if (const auto* d = As<DialogMoreEnergy>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogOffer>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogOpenChest>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogPause>(dialog)) return d->ButtonResume.Get();
    if (const auto* d = As<DialogPropertyDetail>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogSecondChance>(dialog)) return d->ButtonNo.Get();
    if (const auto* d = As<DialogSetting>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogShop>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogSpin>(dialog)) return d->ButtonClose.Get();
    if (const auto* d = As<DialogStartGame>(dialog)) return d->ButtonExit.Get();
    if (const auto* d = As<DialogTower>(dialog)) return d->ButtonClose.Get();
    // The map's own back button pages to the previous map; its exit closes it.
    if (const auto* d = As<DialogWorldMap>(dialog)) return d->ButtonExit.Get();
    return nullptr;
}

}  // namespace fletchwold
