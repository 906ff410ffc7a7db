#pragma once
#include "platform/store/product.h"

namespace fletchwold {

/// The store's report of a completed purchase.
struct PurchaseEventArgs {
    Product purchasedProduct;
};

}  // namespace fletchwold
