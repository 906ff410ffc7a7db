#pragma once

namespace fletchwold {

/// How the store treats a product after it is bought.
enum class ProductType {
    Consumable,     ///< can be bought again and again (gems)
    NonConsumable,  ///< bought once for good
    Subscription,
};

}  // namespace fletchwold
