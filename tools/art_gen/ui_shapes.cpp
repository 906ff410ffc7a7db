/*
 * Builds interface artwork by stacking flat vector shapes, with colours looked up or shaded
 * through the ArtContext. Later shapes cover earlier ones, so the sequence of calls inside each
 * function is what makes outline, body and highlights read correctly. Nothing is kept between
 * calls. The pictograms derive their coordinates from a centre and a size, while their main ink
 * outlines stay a fixed number of pixels wide at any size.
 */
#include "tools/art_gen/ui_shapes.h"

#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"

namespace fw::tools {

void UiShapes::plate(ArtContext& c, SvgDocument& svg, double x, double y, double w, double h, double r,
                     const std::string& base) {
    // A stroke straddles its edge, so insetting by half its width keeps the ink inside (x, y, w,
    // h).
    const double o = kOutline / 2;
    svg.rect(x + o, y + o, w - 2 * o, h - 2 * o, r, Paint::outlined(c.dark(base, 0.35), c.ink(), kOutline));
    const std::string face = svg.linearGradient(0, 0, 0, 1, {{0, c.light(base, 0.3)}, {1, base}});
    const double lip = h * 0.14;
    // The face stops short of the body's bottom edge by exactly the lip. With h = 100 the body
    // ends at y + 98 and the face at y + 84, leaving 14 pixels of the darker body showing.
    svg.rect(x + o + 2, y + o + 2, w - 2 * o - 4, h - 2 * o - lip - 2, r - 2, Paint::solid(face));
    svg.rect(x + r * 0.6, y + o + 5, w - r * 1.2, h * 0.14, h * 0.07, Paint::solid(c("white"), 0.35));
}

void UiShapes::glyph(ArtContext& c, SvgDocument& svg, const std::string& d, double rim) {
    svg.path(d, Paint::outlined(c("white"), c.ink(), rim));
}

void UiShapes::glyphLine(ArtContext& c, SvgDocument& svg, const std::string& d, double width) {
    // The ink goes down first and 8 wider, which leaves a 4 pixel rim on each side of the white
    // stroke.
    svg.path(d, Paint::line(c.ink(), width + 8));
    svg.path(d, Paint::line(c("white"), width));
}

void UiShapes::coin(ArtContext& c, SvgDocument& svg, double cx, double cy, double s) {
    const double r = s * 0.44;
    const std::string gold = c("ui_gold");
    // The dark disc sits lower than the gold one, so its edge shows mostly at the bottom, like
    // thickness. At s = 100 it reaches cy + 47, or cy + 49 with its stroke, just inside the half
    // size of 50.
    svg.circle(cx, cy + s * 0.03, r, Paint::outlined(c.dark(gold, 0.35), c.ink(), kOutline));
    svg.circle(cx, cy - s * 0.01, r * 0.86, Paint::solid(gold));
    svg.circle(cx, cy - s * 0.01, r * 0.62, Paint::line(c.dark(gold, 0.25), s * 0.05));
    svg.polygon(Shapes::star(cx, cy - s * 0.01, r * 0.42, r * 0.18, 5), Paint::solid(c.dark(gold, 0.22)));
    svg.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.14, Paint::solid(c("white"), 0.8));
}

void UiShapes::gem(ArtContext& c, SvgDocument& svg, double cx, double cy, double s) {
    const std::string g = c("gem_ruby");
    const double w = s * 0.46, top = cy - s * 0.3, mid = cy - s * 0.1, bottom = cy + s * 0.42;
    svg.polygon({{cx - w * 0.55, top}, {cx + w * 0.55, top}, {cx + w, mid}, {cx, bottom}, {cx - w, mid}},
                Paint::outlined(g, c.ink(), kOutline));
    svg.polygon({{cx - w * 0.55, top}, {cx + w * 0.55, top}, {cx + w * 0.3, mid}, {cx - w * 0.3, mid}},
                Paint::solid(c.light(g, 0.45)));
    // The left facet is not painted over: it keeps the plain base colour between this lighter
    // middle and the darker right side.
    svg.polygon({{cx - w * 0.3, mid}, {cx + w * 0.3, mid}, {cx, bottom}}, Paint::solid(c.light(g, 0.15)));
    svg.polygon({{cx + w * 0.3, mid}, {cx + w, mid}, {cx, bottom}}, Paint::solid(c.dark(g, 0.25)));
    svg.polygon(Shapes::star(cx - w * 0.45, top + s * 0.06, s * 0.1, s * 0.03, 4), Paint::solid(c("white")));
}

void UiShapes::bolt(ArtContext& c, SvgDocument& svg, double cx, double cy, double s) {
    const std::string e = c("ui_energy");
    const auto p = [&](double x, double y) { return std::make_pair(cx + x * s, cy + y * s); };
    svg.polygon({p(0.08, -0.46), p(-0.3, 0.06), p(-0.04, 0.06), p(-0.12, 0.46), p(0.3, -0.1), p(0.04, -0.1),
                 p(0.16, -0.46)},
                Paint::outlined(e, c.ink(), kOutline));
    svg.polygon({p(0.08, -0.4), p(-0.2, 0.02), p(-0.06, 0.02), p(0.1, -0.4)}, Paint::solid(c("white"), 0.7));
}

void UiShapes::bottle(ArtContext& c, SvgDocument& svg, double cx, double cy, double s) {
    const std::string mana = c("ui_mana");
    svg.rect(cx - s * 0.1, cy - s * 0.46, s * 0.2, s * 0.14, s * 0.03,
             Paint::outlined(c("wood_light"), c.ink(), 3));
    svg.rect(cx - s * 0.13, cy - s * 0.34, s * 0.26, s * 0.16, s * 0.03,
             Paint::outlined(c("ice"), c.ink(), 3));
    svg.circle(cx, cy + s * 0.14, s * 0.33, Paint::outlined(c("ice"), c.ink(), kOutline));
    // The two ends are 0.6 s apart, twice the arc's radius, so the arc is a half circle that
    // sweeps below and forms the rounded bottom of the liquid.
    svg.path(PathBuilder()
                 .moveTo(cx - s * 0.3, cy + s * 0.08)
                 .quadTo(cx, cy + s * 0.0, cx + s * 0.3, cy + s * 0.08)
                 .arcTo(s * 0.3, s * 0.3, 0, false, true, cx - s * 0.3, cy + s * 0.08)
                 .close()
                 .str(),
             Paint::solid(mana));
    svg.ellipse(cx - s * 0.12, cy + s * 0.02, s * 0.07, s * 0.12, Paint::solid(c("white"), 0.75));
    svg.circle(cx + s * 0.12, cy + s * 0.25, s * 0.04, Paint::solid(c.light(mana, 0.6)));
}

}  // namespace fw::tools
