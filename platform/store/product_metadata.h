#pragma once
#include <string>

namespace fletchwold {

/// What the store says of a product, in the player's currency.
struct ProductMetadata {
    std::string localizedTitle;
    /// The price as the store shows it, currency included ("€1.09").
    std::string localizedPriceString;
    double localizedPrice = 0.0;
    /// ISO 4217 code of the currency ("EUR").
    std::string isoCurrencyCode;
};

}  // namespace fletchwold
