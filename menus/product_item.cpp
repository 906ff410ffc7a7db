/*
 * Shows one store product and starts its purchase on a click. SetInfo stores the product that the
 * click handler later reads, so the tile sells what it was last given.
 */
#include "menus/product_item.h"

#include "core/float_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/menu_services.h"

namespace fletchwold {

std::string ProductItem::PriceText(const std::string& productId, float fallbackUsd) {
    std::string price = MenuServices::GetPrice(productId);
    if (!price.empty()) return price;
    // The shortest text that reads back as the same price, whatever the locale: 0.99, 19.99, 5.
    return FloatText::Shortest(fallbackUsd) + " USD";
}

// The listener is added once and reads ProductInfo at the time of the click, so refilling the tile
// needs no new listener. An empty product id makes the click do nothing.
void ProductItem::Awake() {
    fw::Ref<ProductItem> self(this);
    if (Button)
        Button->onClick().AddListener([self] {
            if (self && !self->ProductInfo.ProductId.empty())
                MenuServices::BuyProduct(self->ProductInfo.ProductId);
        });
}

void ProductItem::SetInfo(const fletchwold::ProductInfo& productInfo) {
    ProductInfo = productInfo;
    if (TextValue) TextValue->SetText(std::to_string(productInfo.Value));
    if (TextPrice) TextPrice->SetText(PriceText(productInfo.ProductId, productInfo.Price));
}

}  // namespace fletchwold
