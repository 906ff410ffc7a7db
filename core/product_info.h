#pragma once
#include <string>

namespace fletchwold {

/// One row of the store's product table.
class ProductInfo {
  public:
    /// The row index, which is also the shop's listing order.
    int Id = 0;
    /// The store's product identifier.
    std::string ProductId;
    /// Gems granted by a completed purchase (the super package grants items instead).
    int Value = 0;
    /// Price in US dollars, shown when the store gives no localized price.
    float Price = 0.0f;
};

}  // namespace fletchwold
