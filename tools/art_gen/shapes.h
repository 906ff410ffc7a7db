#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/art_gen/svg_document.h"

namespace fw::tools {

using Points = std::vector<std::pair<double, double>>;

// Shapes shared by several sprite families.
class Shapes {
  public:
    // A rounded limb from (x1, y1) to (x2, y2): an ink outline, the fill, and a lit edge on its right side.
    static void limb(SvgDocument& svg, double x1, double y1, double x2, double y2, double width,
                     const std::string& fill, const std::string& lit, const std::string& ink, double outline);
    // Points of a star with `points` tips; rotation in degrees, 0 puts a tip straight up.
    static Points star(double cx, double cy, double outer, double inner, int points, double rotation = 0.0);
    static Points regular(double cx, double cy, double r, int sides, double rotation = 0.0);
    // Filled ellipse with a soft lit spot on its upper left: gems, orbs, bubbles.
    static void glossyBall(SvgDocument& svg, double cx, double cy, double r, const std::string& fill,
                           const std::string& lit, const std::string& ink, double outline);
    static std::string rotate(double degrees, double cx, double cy);
    static std::string translate(double x, double y);
};

}  // namespace fw::tools
