/*
 * Holds the fixed table of bow looks that the bow, arrow and icon painters read by position, built
 * on the first call and shared by reference afterwards.
 */
#include "tools/art_gen/bow_style.h"

namespace fw::tools {

const std::vector<BowStyle>& bowStyles() {
    // A row's position is its bow index, so reordering rows changes which bow gets which look, and
    // the icon loop reads rows 1 to 13. Tiers do not rise steadily: row 8 is tier 5 but row 9 is
    // tier 3. Shape follows tier here: 0 and 1 are longbows, 2 and 3 recurves, 4 to 6 composites.
    static const std::vector<BowStyle> styles = {
        {0, BowShape::Longbow, "wood_light", "cloth_tan", "wood_dark", "cloth_white", "stone"},
        {1, BowShape::Longbow, "wood", "cloth_green", "wood_dark", "cloth_green", "stone_dark"},
        {1, BowShape::Longbow, "wood_dark", "cloth_red", "metal_bronze", "cloth_red", "metal_bronze"},
        {1, BowShape::Longbow, "wood_light", "cloth_blue", "metal_iron", "cloth_blue", "metal_iron"},
        {2, BowShape::Recurve, "wood", "cloth_leather", "metal_bronze", "gem_topaz", "metal_iron"},
        {2, BowShape::Recurve, "wood_dark", "cloth_purple", "metal_bronze", "cloth_purple", "metal_iron"},
        {2, BowShape::Recurve, "wood_light", "cloth_teal", "metal_iron", "cloth_teal", "metal_steel"},
        {4, BowShape::Composite, "cloth_black", "cloth_red", "metal_steel", "gem_ruby", "metal_steel"},
        {5, BowShape::Composite, "cloth_navy", "metal_gold", "metal_gold", "gem_sapphire", "metal_gold"},
        {3, BowShape::Recurve, "wood_dark", "cloth_orange", "metal_iron", "cloth_orange", "metal_steel"},
        {3, BowShape::Recurve, "cloth_forest", "metal_bronze", "metal_steel", "gem_emerald", "metal_steel"},
        {4, BowShape::Composite, "metal_dark", "cloth_purple", "metal_silver", "gem_amethyst",
         "metal_silver"},
        {5, BowShape::Composite, "cloth_crimson", "metal_gold", "metal_gold", "gem_topaz", "metal_gold"},
        {6, BowShape::Composite, "cloth_white", "metal_gold", "metal_gold", "gem_aqua", "gem_aqua"},
    };
    return styles;
}

}  // namespace fw::tools
