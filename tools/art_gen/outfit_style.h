#pragma once

#include <string>
#include <vector>

namespace fw::tools {

enum class Headgear { Hair, Hood, FeatherCap, Bandana, LeatherCap, KettleHat, Sallet, KnightHelm, CrownHelm };
enum class Armour { Cloth, Leather, Chain, Plate, Royal };

// The look of one outfit index: the archer's nine parts and the matching armor icon are painted from it.
// Colours are palette names. Tier grows with the item's star grade (0 plain ... 6 the super offer).
struct OutfitStyle {
    int tier;
    Headgear headgear;
    Armour armour;
    std::string skin;
    std::string hair;
    std::string tunic;
    std::string trim;
    std::string pants;
    std::string boots;
    std::string metal;
    std::string accent;  // plume, feather, gem
};

// Indexed by outfit index 0..13 (0 is the plain look; an armor item shows index IdAvatar + 1).
const std::vector<OutfitStyle>& outfitStyles();

}  // namespace fw::tools
