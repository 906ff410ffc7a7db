#pragma once

#include "tools/art_gen/art_context.h"

namespace fw::tools {

// Battle and menu effects (Sprites/Effects/...). Animated ones are flip-books named <effect>_<frame>
// from frame 0; the rest are single pictures.
class EffectsArt {
  public:
    static void paint(ArtContext& ctx);

  private:
    static void paintBursts(ArtContext& ctx);
    static void paintMarkers(ArtContext& ctx);
    static void paintMagic(ArtContext& ctx);
};

}  // namespace fw::tools
