#pragma once

#include "tools/art_gen/art_context.h"

namespace fw::tools {

// Pictures of the progression screens: chests, the lucky spin's tiles and prizes, world-map stage
// buttons, the second-chance clock, the tutorial hand and the main menu's wings and emblem.
class RewardArt {
  public:
    static void paint(ArtContext& ctx);

  private:
    static void paintChests(ArtContext& ctx);
    static void paintSpin(ArtContext& ctx);
    static void paintWorldMap(ArtContext& ctx);
    static void paintOddments(ArtContext& ctx);
};

}  // namespace fw::tools
