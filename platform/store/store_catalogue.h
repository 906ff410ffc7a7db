#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/store/product_metadata.h"

namespace fletchwold {

/// What the local store sells and at which price, as a store's console would list the game's products:
/// titles and prices in the store's currency, formatted the way the store shows them.
class StoreCatalogue {
  public:
    struct Listing {
        std::string id;
        std::string title;
        double price = 0.0;
    };

    /// The currency of every price (ISO 4217).
    static constexpr const char* kCurrency = "EUR";

    static const std::vector<Listing>& Listings();
    /// The store's description of product `id`; none when the store does not sell it.
    static std::optional<ProductMetadata> Find(const std::string& id);
    /// A price as the store shows it ("€1.09").
    static std::string FormatPrice(double price);
};

}  // namespace fletchwold
