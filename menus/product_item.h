#pragma once
#include <string>

#include "core/base_controller.h"
#include "core/product_info.h"
#include "engine/object/ref.h"

namespace fw {
class Button;
class Text;
}  // namespace fw

namespace fletchwold {

/// A store product of the shop: its gems and its price, bought with real money through the store.
class ProductItem : public BaseController {
  public:
    fletchwold::ProductInfo ProductInfo;
    fw::Ref<fw::Text> TextValue, TextPrice;
    fw::Ref<fw::Button> Button;
    /// Set in the scene, not read.
    int Id = 0;

    /// The store's price text, or the table's price in US dollars when the store gives none.
    static std::string PriceText(const std::string& productId, float fallbackUsd);

    void SetInfo(const fletchwold::ProductInfo& productInfo);

    std::string TypeName() const override { return "ProductItem"; }

  protected:
    void Awake() override;
};

}  // namespace fletchwold
