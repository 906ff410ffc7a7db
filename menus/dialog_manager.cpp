/*
 * Builds popups from templates into one shared list and answers from it what is open, what lies on
 * top and what the back key should press. The accessors reach CreateDialog through the Dialog
 * template; hiding, counting and TopDialog then read the list it fills. A listed dialog can be
 * gone or inactive, so each of these loops tests both before using an entry. The back key goes
 * from Update through OnBackButton to the top dialog's button or, with none open, to the pause
 * button.
 */
#include "menus/dialog_manager.h"

#include "battle/play_controller.h"
#include "battle/prefab_controller.h"
#include "battle/ui_play.h"
#include "core/game_controller.h"
#include "engine/input/input.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menus/balance_group.h"
#include "menus/dialog_back_button.h"
#include "menus/dialog_offer.h"
#include "menus/main_controller.h"
#include "menus/toast.h"

namespace fletchwold {

void DialogManager::ShowToast(const std::string& message) {
    if (fletchwold::Toast* toast = Toast()) toast->Show(message);
}

void DialogManager::HideOffer() {
    // Only an offer dialog that was ever made can be on screen.
    if (_dialogOffer && _dialogOffer->gameObject()->activeSelf()) _dialogOffer->Hide();
}

void DialogManager::HideOfferButton() {
    MainController* menu = MainController::Current();
    if (menu && menu->ButtonOffer) menu->ButtonOffer->gameObject()->SetActive(false);
}

void DialogManager::FlyPurchaseGems() {
    fletchwold::PrefabController* effects = GameController::PrefabController.Get();
    auto* balance = fw::World::Current().FindObjectOfType<BalanceGroup>();
    if (!effects || !balance || !balance->ImageGem) return;
    // The icons start at this manager's own position; this is display only, and no gem is credited
    // here.
    effects->StartMoneyEffect(glm::vec2(transform()->position()), balance->ImageGem.Get(), kPurchaseGems);
}

Popup* DialogManager::CreateDialog(const std::string& prefab) {
    fw::GameObject* dialog = fw::Instantiate(prefab);
    if (!dialog) return nullptr;
    dialog->SetActive(false);
    dialog->transform()->SetParent(ParentDialog.Get(), false);
    Popup* popup = dialog->GetComponent<Popup>();
    // Without a Popup the copy could be neither listed nor cached, so it is destroyed rather than
    // left under ParentDialog.
    if (!popup) {
        fw::Destroy(dialog);
        return nullptr;
    }
    ListDialogs.emplace_back(popup);
    return popup;
}

void DialogManager::HideAllDialog() {
    // Copied: a dialog's Hide may open another dialog, which would grow the list under the loop.
    const std::vector<fw::Ref<Popup>> dialogs = ListDialogs;
    for (const fw::Ref<Popup>& dialog : dialogs) {
        // Tested at each turn, since an earlier Hide may have closed this one too. A dialog first
        // created during the loop is not in the copy and stays open.
        if (dialog && dialog->gameObject()->activeSelf()) dialog->Hide();
    }
}

int DialogManager::GetNumberActiveDialog() const {
    int active = 0;
    for (const fw::Ref<Popup>& dialog : ListDialogs) {
        // A loading overlay that is fading out still counts, since it stays active until the fade
        // ends.
        if (dialog && dialog->gameObject()->activeSelf()) ++active;
    }
    return active;
}

Popup* DialogManager::TopDialog() const {
    Popup* top = nullptr;
    for (const fw::Ref<Popup>& dialog : ListDialogs) {
        // The toast only tells; it is never what the back key closes.
        if (!dialog || !dialog->gameObject()->activeSelf() || dynamic_cast<fletchwold::Toast*>(dialog.Get()))
            continue;
        // The dialogs are siblings under ParentDialog, so their indexes compare directly: of two
        // open at 2 and 5, the one at 5 wins.
        if (!top || dialog->transform()->GetSiblingIndex() > top->transform()->GetSiblingIndex())
            top = dialog.Get();
    }
    return top;
}

namespace {

bool Press(fw::Button* button) {
    if (!button || !button->IsInteractable()) return false;
    button->onClick().Invoke();
    return true;
}

}  // namespace

bool DialogManager::OnBackButton() {
    // An open dialog settles the matter even if its button cannot be pressed, so the key never
    // pauses the battle behind it.
    if (const Popup* top = TopDialog()) return Press(DialogBackButton::Of(*top));
    return PauseBattle();
}

bool DialogManager::PauseBattle() const {
    const fletchwold::PlayController* match = PlayController();
    if (!match || match->GameStatus != GameStatus::PLAY || !match->UIPlay) return false;
    return Press(match->UIPlay->ButtonPause.Get());
}

void DialogManager::Update() {
    if (fw::Input::GetBackButtonDown()) OnBackButton();
}

void DialogManager::Inspect(fw::InspectWriter& out) const {
    out.Field("ListDialogs", static_cast<int>(ListDialogs.size()));
    out.Field("ActiveDialogs", GetNumberActiveDialog());
}

}  // namespace fletchwold
