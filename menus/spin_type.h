#pragma once

namespace fletchwold {

/// The kinds of prize on a spin or chest tile; the values index the tiles' icons.
enum class SpinType { GOLD = 0, GEM = 1, ENERGY = 2, MANA = 3, RING = 4, ARMOR = 5, BOW = 6 };

/// The number of prize kinds (the icons a tile holds).
inline constexpr int kSpinTypeCount = 7;

}  // namespace fletchwold
