#pragma once

#include "tools/art_gen/art_context.h"
#include "tools/art_gen/bow_style.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

// Bows and arrows held by the archers (Sprites/Bow/<i>, Sprites/Arrow/<i>) and the item icons of the
// three kinds (Sprites/Icons/Armor|Bow|Ring/<picture index>).
class EquipmentArt {
  public:
    // Bow geometry shared by every bow so the string points in the rig fit all of them.
    static constexpr double kBowWidth = 48, kBowHeight = 128, kGripX = 29, kGripY = 64, kTipX = 14,
                            kTipInset = 6;
    static constexpr double kArrowLength = 84, kArrowHeight = 18;

    static void paint(ArtContext& ctx);

    // Pictures shared with other sprites (the spin prizes): a bow in its own 48x128 frame, and the ring
    // of a picture index in a 128x128 frame.
    static void drawBow(ArtContext& ctx, SvgDocument& svg, const BowStyle& style);
    static void drawRing(ArtContext& ctx, SvgDocument& svg, int picture);

  private:
    static void drawArrow(ArtContext& ctx, SvgDocument& svg, const BowStyle& style);
    static void paintIcons(ArtContext& ctx);
};

}  // namespace fw::tools
