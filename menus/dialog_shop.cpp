/*
 * Fills the shop's tiles whenever it is shown, then keeps the chests up to date on a timer. Show
 * gives a start time to chests that have none before the first CheckChests, so that check does not
 * work from the not-started mark. Update repeats only the chest check; products and free rewards
 * are refreshed in Show.
 */
#include "menus/dialog_shop.h"

#include "core/data_manager.h"
#include "core/moment.h"
#include "engine/app/time.h"
#include "engine/ui/button.h"
#include "menus/chest_item.h"
#include "menus/dialog_manager.h"
#include "menus/free_reward_item.h"
#include "menus/product_item.h"

namespace fletchwold {

namespace {
constexpr int kFreeGoldBase = 1000;
constexpr int64_t kNotStarted = -1;
constexpr float kRefreshInterval = 1.0f;
}  // namespace

fletchwold::DialogShop* DialogManager::DialogShop() { return Dialog(_dialogShop, ShopPrefab); }

void DialogShop::Awake() {
    Popup::Awake();
    fw::Ref<DialogShop> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
}

void DialogShop::Show() {
    Popup::Show();
    DataManager& data = DataManager::Instance();
    // Stops at the shorter list: with 4 tiles and 6 products, the last 2 products are not shown.
    for (size_t i = 0; i < ProductItems.size() && i < data.ProductInfo.size(); ++i) {
        if (ProductItems[i]) ProductItems[i]->SetInfo(data.ProductInfo[i]);
    }
    if (FreeGold) {
        FreeGold->SetValue(data.GetGoldLv(kFreeGoldBase));
        FreeGold->UpdateRemain();
    }
    if (FreeGem) FreeGem->UpdateRemain();
    for (const fw::Ref<ChestItem>* chest : {&CommonChest, &RareChest, &LegendChest}) {
        if (!*chest) continue;
        (*chest)->InitInfo();
        // A new player's chests start counting when the shop is first opened.
        if ((*chest)->SavedTime() == kNotStarted) (*chest)->SavedTime() = Moment::TaggedNow();
    }
    CheckChests();
}

void DialogShop::Update() {
    _oneSecond += fw::Time::deltaTime();
    if (_oneSecond < kRefreshInterval) return;
    // Starting again from 0 drops the overshoot, so a check made at 1.02 s is followed by another
    // full second of waiting.
    _oneSecond = 0.0f;
    CheckChests();
}

void DialogShop::CheckChests() {
    for (const fw::Ref<ChestItem>* chest : {&CommonChest, &RareChest, &LegendChest}) {
        if (*chest) (*chest)->CheckFreeBox((*chest)->SavedTime());
    }
}

}  // namespace fletchwold
