#pragma once

#include <string>
#include <vector>

namespace fw::tools {

enum class Scenery { Meadow, Forest, Desert, Snow, Autumn, Swamp, Canyon, Volcano, Night, Castle };

// The look of one world map: its battle sky and ground, and its world-map background. Palette names.
struct MapTheme {
    Scenery scenery;
    std::string skyTop;
    std::string skyBottom;
    std::string farHills;
    std::string nearHills;
    std::string surface;  // the walkable top: grass, sand, snow ...
    std::string soil;
    std::string soilDark;
    std::string foliage;
    bool night;
};

// Indexed by map 0..9; every stage of a map shares its look.
const std::vector<MapTheme>& mapThemes();

}  // namespace fw::tools
