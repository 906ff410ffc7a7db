#pragma once
#include <string>

#include "platform/store/product_type.h"

namespace fletchwold {

/// What the game registered a product as.
struct ProductDefinition {
    std::string id;
    /// The id in the store's own catalogue (the same here).
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

}  // namespace fletchwold
