#pragma once
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class Button;
}

namespace fletchwold {

class ChestItem;
class FreeRewardItem;
class GoldProductItem;
class ProductItem;

/// The shop: two free rewards for advertisements, the three chests, the store's gem packages and packs
/// of gold bought with gems. While it is shown the chests' states are refreshed once a second.
class DialogShop : public Popup {
  public:
    fw::Ref<fw::Button> ButtonClose;
    fw::Ref<FreeRewardItem> FreeGold, FreeGem;
    fw::Ref<ChestItem> CommonChest, RareChest, LegendChest;
    /// Store product tiles, filled from the product table in its order.
    std::vector<fw::Ref<ProductItem>> ProductItems;
    std::vector<fw::Ref<GoldProductItem>> GoldProductItemps;

    void Show() override;

    std::string TypeName() const override { return "DialogShop"; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void CheckChests();

    float _oneSecond = 0.0f;
};

}  // namespace fletchwold
