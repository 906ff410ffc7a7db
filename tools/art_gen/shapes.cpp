/*
 * Helpers that several painters share: some append finished shapes to a document, others only
 * return points or transform text for the caller to use.
 */
#include "tools/art_gen/shapes.h"

#include <cmath>

#include "tools/art_gen/svg_number.h"

namespace fw::tools {

// A vertical limb from (0, 0) to (0, 100) with width 20 gets its lit line from (5, 6) to (5, 94),
// 4.4 px wide: a quarter of the width off the middle and 0.3 of it short of both ends.
void Shapes::limb(SvgDocument& svg, double x1, double y1, double x2, double y2, double width,
                  const std::string& fill, const std::string& lit, const std::string& ink, double outline) {
    svg.line(x1, y1, x2, y2, Paint::line(ink, width + 2.0 * outline));
    svg.line(x1, y1, x2, y2, Paint::line(fill, width));
    const double len = std::hypot(x2 - x1, y2 - y1);
    // The unit vectors below divide by the length; a limb of no length stays a plain dot.
    if (len <= 0.0) return;
    // The lit edge runs along the side facing right (the way the archer looks).
    const double nx = (y2 - y1) / len;
    const double ny = -(x2 - x1) / len;
    // The normal flips when the ends are swapped; unless the limb is level, this sign turns it
    // back to the right.
    const double side = nx >= 0 ? 1.0 : -1.0;
    const double off = width * 0.25 * side;
    const double inset = width * 0.3;
    const double ux = (x2 - x1) / len * inset;
    const double uy = (y2 - y1) / len * inset;
    svg.line(x1 + nx * off + ux, y1 + ny * off + uy, x2 + nx * off - ux, y2 + ny * off - uy,
             Paint::line(lit, width * 0.22));
}

// Even steps are tips, odd ones notches: five points give ten vertices 36 degrees apart, clockwise
// from the top.
Points Shapes::star(double cx, double cy, double outer, double inner, int points, double rotation) {
    Points pts;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (rotation + 180.0 * i / points) * M_PI / 180.0;
        pts.emplace_back(cx + r * std::sin(a), cy - r * std::cos(a));
    }
    return pts;
}

Points Shapes::regular(double cx, double cy, double r, int sides, double rotation) {
    Points pts;
    for (int i = 0; i < sides; ++i) {
        const double a = (rotation + 360.0 * i / sides) * M_PI / 180.0;
        pts.emplace_back(cx + r * std::sin(a), cy - r * std::cos(a));
    }
    return pts;
}

void Shapes::glossyBall(SvgDocument& svg, double cx, double cy, double r, const std::string& fill,
                        const std::string& lit, const std::string& ink, double outline) {
    svg.circle(cx, cy, r, Paint::outlined(fill, ink, outline));
    svg.ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.25, Paint::solid(lit, 0.85));
}

std::string Shapes::rotate(double degrees, double cx, double cy) {
    return "rotate(" + svgNumber(degrees) + " " + svgNumber(cx) + " " + svgNumber(cy) + ")";
}

std::string Shapes::translate(double x, double y) {
    return "translate(" + svgNumber(x) + " " + svgNumber(y) + ")";
}

}  // namespace fw::tools
