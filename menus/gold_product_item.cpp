/*
 * Sells a fixed amount of gold for gems, with the price and amount written to the texts once, in
 * Awake.
 */
#include "menus/gold_product_item.h"

#include "battle/prefab_controller.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fletchwold {

void GoldProductItem::Awake() {
    if (TextPrice) TextPrice->SetText(std::to_string(Price));
    if (TextValue) TextValue->SetText(std::to_string(Value));
    fw::Ref<GoldProductItem> self(this);
    if (Button)
        Button->onClick().AddListener([self] {
            if (self) self->Buy();
        });
}

void GoldProductItem::Buy() {
    // Gold is credited only after the gems are paid; a refusal ends the purchase with no effect.
    if (!DataManager::Instance().SpentGem(Price)) return;
    DataManager::Instance().EarnGold(Value);
    if (auto* effects = GameController::PrefabController.Get()) {
        // The number of coins grows with the pack: Id 0 sends 10, Id 2 sends 20. The gold is
        // already credited, so a missing PrefabController costs just the animation.
        effects->StartMoneyEffect(glm::vec2(transform()->position()), ImageCoin.Get(), Id * 5 + 10);
    }
}

}  // namespace fletchwold
