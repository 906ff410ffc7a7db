#pragma once

#include "tools/art_gen/art_context.h"
#include "tools/art_gen/outfit_style.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

// The nine parts of every outfit (Sprites/Archer/<outfit>/<part>) and the rig that assembles them into
// a side-view archer facing right.
class ArcherArt {
  public:
    static void paint(ArtContext& ctx);
    // The chest of an outfit as a front view, shared with the armor icons.
    static void paintCuirass(ArtContext& ctx, SvgDocument& svg, const OutfitStyle& style, double cx,
                             double cy, double scale);

  private:
    static void paintRig(ArtContext& ctx);
};

}  // namespace fw::tools
