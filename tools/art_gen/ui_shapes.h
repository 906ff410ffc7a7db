#pragma once

#include <string>

#include "tools/art_gen/art_context.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

// The interface's shared look: thick ink outlines, a lit top and a darker lip under every raised piece.
class UiShapes {
  public:
    static constexpr double kOutline = 4.0;

    // A raised rounded plate filling (x, y, w, h): buttons, tiles, bars.
    static void plate(ArtContext& c, SvgDocument& svg, double x, double y, double w, double h, double radius,
                      const std::string& base);
    // A white shape with an ink rim, as the glyphs on buttons are drawn. `d` is a path.
    static void glyph(ArtContext& c, SvgDocument& svg, const std::string& d, double rim = 5.0);
    // A white stroke with an ink rim: line glyphs (arrows, crosses, arcs).
    static void glyphLine(ArtContext& c, SvgDocument& svg, const std::string& d, double width);
    // Gold coin, faceted gem, lightning bolt and mana bottle, centred on (cx, cy) at `size` pixels.
    static void coin(ArtContext& c, SvgDocument& svg, double cx, double cy, double size);
    static void gem(ArtContext& c, SvgDocument& svg, double cx, double cy, double size);
    static void bolt(ArtContext& c, SvgDocument& svg, double cx, double cy, double size);
    static void bottle(ArtContext& c, SvgDocument& svg, double cx, double cy, double size);
};

}  // namespace fw::tools
