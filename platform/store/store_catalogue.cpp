/*
 * Answers product lookups from a fixed table built on first use, turning the matching row into
 * metadata with its price both as a number and as text.
 */
#include "platform/store/store_catalogue.h"

#include <cstdio>

namespace fletchwold {

const std::vector<StoreCatalogue::Listing>& StoreCatalogue::Listings() {
    static const std::vector<Listing> listings = {
        {"fletchwold.package.gem.1", "Handful of Gems", 1.09},
        {"fletchwold.package.gem.2", "Pouch of Gems", 2.19},
        {"fletchwold.package.gem.3", "Bag of Gems", 5.49},
        {"fletchwold.package.gem.4", "Box of Gems", 10.99},
        {"fletchwold.package.gem.5", "Chest of Gems", 21.99},
        {"fletchwold.package.gem.6", "Vault of Gems", 43.99},
        {"fletchwold.product.starter", "Starter Package", 2.19},
        {"fletchwold.product.superoffer", "Super Offer", 5.49},
    };
    return listings;
}

std::optional<ProductMetadata> StoreCatalogue::Find(const std::string& id) {
    // The first match wins, so ids in the table must be unique.
    for (const Listing& listing : Listings()) {
        if (listing.id == id)
            return ProductMetadata{listing.title, FormatPrice(listing.price), listing.price, kCurrency};
    }
    return std::nullopt;
}

std::string StoreCatalogue::FormatPrice(double price) {
    char text[32];
    // The bytes are the euro sign in UTF-8, so 5.49 becomes "€5.49". The sign is fixed here and
    // must change together with kCurrency.
    std::snprintf(text, sizeof text, "\xE2\x82\xAC%.2f", price);
    return text;
}

}  // namespace fletchwold
