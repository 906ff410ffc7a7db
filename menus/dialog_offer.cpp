/*
 * Shows the offer's price and passes a tap on the buy button to the store service; closing after a
 * completed purchase is left to DialogManager::HideOffer.
 */
#include "menus/dialog_offer.h"

#include "battle/player_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"
#include "menus/product_item.h"

namespace fletchwold {

namespace {
// How a worn 5-star armor and bow look: every 5-star item has picture 12, shown as set 13.
constexpr int kOfferLook = 13;
constexpr float kFallbackUsd = 4.99f;
}  // namespace

fletchwold::DialogOffer* DialogManager::DialogOffer() { return Dialog(_dialogOffer, OfferPrefab); }

void DialogOffer::Awake() {
    Popup::Awake();
    if (PlayerUi) PlayerUi->SetUpOutFit(kOfferLook, kOfferLook);
    fw::Ref<DialogOffer> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    // Needs no Ref to the dialog, since it touches only MenuServices.
    if (ButtonBuy)
        ButtonBuy->onClick().AddListener([] { MenuServices::BuyProduct(MenuServices::SuperPackage()); });
}

void DialogOffer::Show() {
    Popup::Show();
    // Set again at each opening, for the same product the buy button orders.
    if (TextPrice) TextPrice->SetText(ProductItem::PriceText(MenuServices::SuperPackage(), kFallbackUsd));
}

}  // namespace fletchwold
