#pragma once

#include "tools/art_gen/art_context.h"

namespace fw::tools {

// The enemy side's colours, worn over whatever outfit an enemy has, so that no enemy looks like the hero
// in the same outfit: "Sprites/Archer/Enemy/band" on the head and "Sprites/Archer/Enemy/sash" on the body.
class TeamMarksArt {
  public:
    static void paint(ArtContext& ctx);
};

}  // namespace fw::tools
