/*
 * Holds the fixed table of archer outfits and returns it by reference. Each row gives a tier
 * number, headgear, armour and eight palette names, starting with skin and hair. Rows are looked
 * up by position, so their order is part of the data.
 */
#include "tools/art_gen/outfit_style.h"

namespace fw::tools {

// Picture indices of the same star grade share a tier: IdAvatar 0-2 (0 stars), 3-5 (1), 8-9 (2), 6 and 10
// (3), 7 and 11 (4), 12 (5); outfit index = IdAvatar + 1.
const std::vector<OutfitStyle>& outfitStyles() {
    // The leading number is the star grade plus one. IdAvatar 8 has 2 stars and uses row 9, the
    // kettle hat, with tier 3. Rows 7 and 8 hold tiers 4 and 5 ahead of the tier 3 rows, so
    // sorting by tier would give avatars the wrong outfit. Row 0, bareheaded and of tier 0, is not
    // reached by that rule, which starts at row 1. Armour follows the tier: cloth for 0 and 1,
    // leather for 2, chain for 3, plate for 4, royal for 5 and 6.
    static const std::vector<OutfitStyle> styles = {
        {0, Headgear::Hair, Armour::Cloth, "skin_0", "hair_brown", "cloth_plain", "cloth_tan", "cloth_brown",
         "wood_dark", "metal_iron", "cloth_tan"},
        {1, Headgear::Hood, Armour::Cloth, "skin_1", "hair_brown", "cloth_green", "cloth_tan", "cloth_brown",
         "cloth_leather", "metal_iron", "cloth_green"},
        {1, Headgear::FeatherCap, Armour::Cloth, "skin_0", "hair_red", "cloth_forest", "cloth_tan",
         "cloth_tan", "cloth_leather", "metal_bronze", "gem_ruby"},
        {1, Headgear::Bandana, Armour::Cloth, "skin_2", "hair_black", "cloth_blue", "cloth_white",
         "cloth_navy", "wood_dark", "metal_iron", "cloth_red"},
        {2, Headgear::LeatherCap, Armour::Leather, "skin_0", "hair_blond", "cloth_red", "cloth_leather",
         "cloth_brown", "cloth_leather", "metal_bronze", "cloth_tan"},
        {2, Headgear::FeatherCap, Armour::Leather, "skin_1", "hair_black", "cloth_purple", "cloth_leather",
         "cloth_black", "wood_dark", "metal_bronze", "gem_topaz"},
        {2, Headgear::LeatherCap, Armour::Leather, "skin_3", "hair_black", "cloth_teal", "cloth_tan",
         "cloth_brown", "cloth_leather", "metal_bronze", "gem_emerald"},
        {4, Headgear::KnightHelm, Armour::Plate, "skin_0", "hair_brown", "cloth_red", "metal_gold",
         "cloth_black", "metal_dark", "metal_steel", "gem_ruby"},
        {5, Headgear::CrownHelm, Armour::Royal, "skin_1", "hair_blond", "cloth_navy", "metal_gold",
         "cloth_navy", "metal_steel", "metal_silver", "gem_sapphire"},
        {3, Headgear::KettleHat, Armour::Chain, "skin_2", "hair_brown", "cloth_orange", "cloth_white",
         "cloth_brown", "wood_dark", "metal_iron", "cloth_orange"},
        {3, Headgear::Sallet, Armour::Chain, "skin_0", "hair_red", "cloth_forest", "metal_bronze",
         "cloth_grey", "cloth_leather", "metal_iron", "gem_emerald"},
        {4, Headgear::Sallet, Armour::Plate, "skin_1", "hair_white", "cloth_purple", "metal_silver",
         "cloth_black", "metal_dark", "metal_dark", "gem_amethyst"},
        {5, Headgear::KnightHelm, Armour::Royal, "skin_2", "hair_black", "cloth_crimson", "metal_gold",
         "cloth_crimson", "metal_dark", "metal_gold", "gem_topaz"},
        {6, Headgear::CrownHelm, Armour::Royal, "skin_0", "hair_white", "cloth_white", "metal_gold",
         "cloth_white", "metal_gold", "metal_gold", "gem_aqua"},
    };
    return styles;
}

}  // namespace fw::tools
