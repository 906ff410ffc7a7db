/*
 * Holds the fixed table of colour names and scenery for the ten maps and returns it by reference.
 * A row's position is its map number, and the rows follow the order of the Scenery values, so a
 * new map belongs at the end of both.
 */
#include "tools/art_gen/map_theme.h"

namespace fw::tools {

const std::vector<MapTheme>& mapThemes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. Fields are filled by position: eight colour names from skyTop to foliage, then
    // the night flag, which is true for Volcano as well as Night. Two swapped names would still
    // compile.
    static const std::vector<MapTheme> themes = {
        {Scenery::Meadow, "sky_day_top", "sky_day_bottom", "stone_light", "grass", "grass", "dirt",
         "dirt_dark", "grass_dark", false},
        {Scenery::Forest, "sky_forest_top", "sky_forest_bottom", "moss", "grass_dark", "grass", "dirt",
         "dirt_dark", "cloth_forest", false},
        {Scenery::Desert, "sky_desert_top", "sky_desert_bottom", "sand_dark", "sand", "sand", "sand_dark",
         "dirt", "grass_dark", false},
        {Scenery::Snow, "sky_snow_top", "sky_snow_bottom", "ice", "snow", "snow", "stone", "stone_dark",
         "cloth_forest", false},
        {Scenery::Autumn, "sky_autumn_top", "sky_autumn_bottom", "rock_red", "leaf_gold", "leaf_autumn",
         "dirt", "dirt_dark", "leaf_autumn", false},
        {Scenery::Swamp, "sky_swamp_top", "sky_swamp_bottom", "swamp_water", "swamp", "moss", "swamp_water",
         "ash", "swamp", false},
        {Scenery::Canyon, "sky_canyon_top", "sky_canyon_bottom", "rock_red", "rock_red_dark", "sand_dark",
         "rock_red", "rock_red_dark", "grass_dark", false},
        {Scenery::Volcano, "sky_volcano_top", "sky_volcano_bottom", "ash", "shadow", "ash", "stone_dark",
         "ink", "lava", true},
        {Scenery::Night, "sky_night_top", "sky_night_bottom", "cloth_navy", "shadow", "grass_dark",
         "dirt_dark", "ink", "cloth_forest", true},
        {Scenery::Castle, "sky_dusk_top", "sky_dusk_bottom", "cloth_purple", "cloth_navy", "grass", "stone",
         "stone_dark", "grass_dark", false},
    };
    return themes;
}

}  // namespace fw::tools
