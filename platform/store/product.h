#pragma once
#include <string>

#include "platform/store/product_definition.h"
#include "platform/store/product_metadata.h"

namespace fletchwold {

/// A product of the store's list; in a purchase report, the product bought with its transaction.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    /// Set on a purchased product only: the store's id of that one transaction.
    std::string transactionID;
};

}  // namespace fletchwold
