#pragma once

#include <string>
#include <vector>

namespace fw::tools {

enum class BowShape { Longbow, Recurve, Composite };

// The look of one bow index: the bow and arrow sprites and the bow icon are painted from it.
// Colours are palette names; tier grows with the item's star grade as for outfits.
struct BowStyle {
    int tier;
    BowShape shape;
    std::string wood;
    std::string grip;
    std::string metal;   // tips and fittings
    std::string accent;  // fletching and gems
    std::string arrowhead;
};

// Indexed by bow index 0..13 (0 is the plain bow; a bow item shows index IdAvatar + 1).
const std::vector<BowStyle>& bowStyles();

}  // namespace fw::tools
