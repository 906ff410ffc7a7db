#pragma once

#include "battle/archer_rig.h"
#include "tools/art_gen/art_context.h"
#include "tools/art_gen/outfit_style.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

// The nine parts of every outfit (Sprites/Archer/<outfit>/<part>) and the rig that assembles them into
// a side-view archer facing right.
class ArcherArt {
  public:
    // Where the torso is drawn in the body's picture; what is worn over the torso is drawn from there too.
    static constexpr double kTorsoX = 7, kTorsoY = 2;

    static void paint(ArtContext& ctx);
    // The rig's row of an outfit picture: the box it is painted in and its pivot. What is worn over a
    // part is painted in the part's box, so that it turns about the same pivot.
    static const fletchwold::ArcherRig::Part& rigPart(const char* sprite);
    // The chest of an outfit as a front view, shared with the armor icons.
    static void paintCuirass(ArtContext& ctx, SvgDocument& svg, const OutfitStyle& style, double cx,
                             double cy, double scale);

  private:
    static void paintRig(ArtContext& ctx);
};

}  // namespace fw::tools
