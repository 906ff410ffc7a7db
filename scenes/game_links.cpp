/*
 * Answers calls made through the installed interfaces by passing them on to the services that
 * GameController publishes. Apart from the static offer-button call, each handler looks its
 * service up afresh and tests it for null, so a call before the hub exists does nothing. The
 * dialog openers share Open, which takes the registry's accessor as a member pointer.
 */
#include "scenes/game_links.h"

#include "core/game_controller.h"
#include "engine/object/installed.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_pause.h"
#include "menus/dialog_second_chance.h"
#include "menus/dialog_spin.h"
#include "menus/screen_manager.h"
#include "services/ads_controller.h"

namespace fletchwold {

namespace {
DialogManager* Registry() { return GameController::DialogManager.Get(); }

/// Opens the dialog that `accessor` of the hub's dialog registry makes.
template <class T>
void Open(T* (DialogManager::*accessor)()) {
    // Both steps can come back empty: no registry is published yet, or the accessor yields no
    // dialog. Show runs only when both are there.
    if (DialogManager* registry = Registry()) {
        if (T* dialog = (registry->*accessor)()) dialog->Show();
    }
}
}  // namespace

void GameLinks::Install() {
    // Built on the first call and kept until the program exits, so the pointers installed below
    // stay valid and a repeated call installs the same object.
    static GameLinks links;
    fw::Installed<ToastSink>::Install(&links);
    fw::Installed<PurchaseScreens>::Install(&links);
    fw::Installed<MatchLocator>::Install(&links);
    fw::Installed<MatchDialogs>::Install(&links);
    fw::Installed<DialogBanner>::Install(&links);
}

void GameLinks::ShowToast(const std::string& message) {
    if (DialogManager* registry = Registry()) registry->ShowToast(message);
}

void GameLinks::HideOffer() {
    if (DialogManager* registry = Registry()) registry->HideOffer();
}

void GameLinks::HideOfferButton() { DialogManager::HideOfferButton(); }

void GameLinks::FlyGems() {
    if (DialogManager* registry = Registry()) registry->FlyPurchaseGems();
}

PlayController* GameLinks::CurrentMatch() const {
    // Null has two sources here: no screen manager, or a screen manager whose PlayController link
    // is empty. Callers must test the result.
    const ScreenManager* screens = GameController::ScreenManager.Get();
    return screens ? screens->PlayController.Get() : nullptr;
}

void GameLinks::ShowGameOver() { Open(&DialogManager::DialogGameOver); }
void GameLinks::ShowSecondChance() { Open(&DialogManager::DialogSecondChance); }
void GameLinks::ShowSpin() { Open(&DialogManager::DialogSpin); }
void GameLinks::ShowPause() { Open(&DialogManager::DialogPause); }

void GameLinks::HideBanner() {
    if (AdsController* ads = GameController::AdsController.Get())
        ads->SetBannerShow(false, AdPosition::Bottom);
}

}  // namespace fletchwold
