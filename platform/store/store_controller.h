#pragma once
#include <string>
#include <vector>

#include "platform/store/product.h"

namespace fletchwold {

/// The started store: its product list and the purchase flow. Main thread only.
class StoreController {
  public:
    virtual ~StoreController() = default;
    virtual const std::vector<Product>& products() const = 0;
    /// The product of that id; null when the store does not list it.
    virtual const Product* WithID(const std::string& id) const = 0;
    /// Starts buying `product`; the outcome arrives later through the listener.
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Closes a transaction the game answered Pending for (product with its transaction id).
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

}  // namespace fletchwold
