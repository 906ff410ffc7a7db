/*
 * Draws the battlefield's pictures: a sky and a ground strip for each map theme, then the tower
 * and the smaller props that all maps share. Each picture is composed back to front in its own
 * SvgDocument, so the order of the drawing calls decides what covers what, and is then handed to
 * the context's writer with its pivot and density. The landscape and the ground each draw their
 * variation from one seeded noise source, which is passed along from step to step. An added,
 * removed or reordered draw therefore changes everything painted after it in that picture.
 */
#include "tools/art_gen/battlefield_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"
#include "tools/sound_gen/noise_source.h"

namespace fw::tools {

namespace {

// Short names for the outline width and density used by the tower and the props; the sky and the
// ground have densities of their own.
constexpr double kO = ArtContext::kOutline;
constexpr double kPpu = ArtWriter::kWorldPixelsPerUnit;
// Rasterizing at start-up costs by area, so the soft, distant sky is painted at under a third of the density
// of the actors (and drawn scaled up), and the ground at 40%. Both span 20 units, wider than the view.
constexpr double kSkyPpu = 28.8;
constexpr double kGroundPpu = 40.0;
// At 28.8 pixels per unit this is 20 by 11.25 units. A change of size needs a matching change of
// density to keep the span.
constexpr int kSkyW = 576, kSkyH = 324;
constexpr int kGroundW = 800, kGroundH = 136;
// The height of the walking surface in the ground picture, and its pivot. The 30 pixels above it
// leave room for tufts and flowers; the tallest blade reaches up to y 14.
constexpr double kSurfaceY = 30;

// One ridge in two forms: the closed outline to paint, and the sample points from which crestAt
// finds a height to plant trees on.
struct HillLine {
    std::vector<std::pair<double, double>> top;  // sampled crest, left to right
    std::string path;
};

// Places bumps + 1 samples evenly across the width, each 0.2 to 1.0 of amp above base. For the
// near hills of a 324 pixel sky, base 259.2 and amp 32.4 give crests between y 226.8 and 252.7.
// bumps must be at least 1, as it divides the width.
HillLine hills(double w, double h, double base, double amp, int bumps, NoiseSource& rng, bool flatTops) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i <= bumps; ++i) pts.emplace_back(w * i / bumps, base - amp * rng.range(0.2, 1.0));
    PathBuilder p;
    // The outline starts in the bottom left corner and later returns through the bottom right one,
    // so the fill covers everything under the crest.
    p.moveTo(0, h).lineTo(0, pts[0].second);
    HillLine line;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const auto [x0, y0] = pts[i];
        const auto [x1, y1] = pts[i + 1];
        // A mesa edge: level for three quarters of the segment, then a slope to the next sample
        // over the last quarter. With 96 pixel segments the level part is 72 pixels long.
        if (flatTops) {
            const double a = x0 + (x1 - x0) * 0.25, b = x0 + (x1 - x0) * 0.75;
            p.lineTo(a, y0).lineTo(b, y0).lineTo(x1, y1);
        } else {
            // y grows downwards, so min picks the higher end. A control point above both ends
            // makes each segment bulge upwards into a rounded hill.
            p.quadTo(x0 + (x1 - x0) * 0.5, std::min(y0, y1) - amp * 0.3, x1, y1);
        }
        line.top.emplace_back(x0, y0);
    }
    // The loop stores only the left end of each segment, so the last sample is added here; without
    // it crestAt would have no final segment.
    line.top.push_back(pts.back());
    p.lineTo(w, h).close();
    line.path = p.str();
    return line;
}

// Interpolates straight between samples, while the painted curve of rounded hills bulges above
// that chord. The result is therefore on or below the visible crest, never above it. An x outside
// the line gets the last sample's height.
double crestAt(const HillLine& line, double x) {
    for (size_t i = 0; i + 1 < line.top.size(); ++i)
        if (x >= line.top[i].first && x <= line.top[i + 1].first) {
            const double t = (x - line.top[i].first) / (line.top[i + 1].first - line.top[i].first);
            return line.top[i].second + (line.top[i + 1].second - line.top[i].second) * t;
        }
    return line.top.back().second;
}

void cloud(SvgDocument& svg, double x, double y, double s, const std::string& colour, double opacity) {
    // The opacity belongs to the group, so the overlapping puffs fade as one shape; set on each
    // puff, it would show darker seams where they overlap.
    svg.beginGroup("", opacity);
    svg.ellipse(x, y + s * 0.15, s * 1.3, s * 0.35, Paint::solid(colour));
    svg.circle(x - s * 0.55, y, s * 0.42, Paint::solid(colour));
    svg.circle(x + s * 0.05, y - s * 0.2, s * 0.6, Paint::solid(colour));
    svg.circle(x + s * 0.65, y + s * 0.02, s * 0.4, Paint::solid(colour));
    svg.endGroup();
}

// Draws one plant whose foot stands at (x, y), with all lengths scaled by s. The scenery picks the
// silhouette, and several sceneries share one.
void tree(ArtContext& c, SvgDocument& svg, Scenery scenery, double x, double y, double s,
          const std::string& leaf) {
    const std::string ink = c.ink();
    const std::string trunk = c("wood_dark");
    switch (scenery) {
        case Scenery::Forest:
        case Scenery::Snow:
            svg.rect(x - s * 0.08, y - s * 0.3, s * 0.16, s * 0.3, 0, Paint::outlined(trunk, ink, 2));
            // Tiers go from the bottom up, each covering the tip of the one below. They start at
            // 0.25, 0.55 and 0.85 of s and narrow from 0.45 to 0.25, so the top tip is at 1.35 s.
            for (int i = 0; i < 3; ++i) {
                const double ty = y - s * (0.25 + 0.3 * i), half = s * (0.45 - 0.1 * i);
                svg.polygon({{x - half, ty}, {x, ty - s * 0.5}, {x + half, ty}},
                            Paint::outlined(leaf, ink, 2));
                // The cap takes the top 0.2 s of a tier 0.5 s high, which is 40%, so a base of 0.4
                // half-widths lies exactly on the tier's slopes.
                if (scenery == Scenery::Snow)
                    svg.polygon(
                        {{x - half * 0.4, ty - s * 0.3}, {x, ty - s * 0.5}, {x + half * 0.4, ty - s * 0.3}},
                        Paint::solid(c("snow")));
            }
            break;
        case Scenery::Desert:
        case Scenery::Canyon:
            Shapes::limb(svg, x, y, x, y - s * 0.9, s * 0.18, leaf, c.light(leaf, 0.3), ink, 2);
            Shapes::limb(svg, x - s * 0.25, y - s * 0.4, x - s * 0.25, y - s * 0.65, s * 0.12, leaf, leaf,
                         ink, 2);
            Shapes::limb(svg, x + s * 0.25, y - s * 0.5, x + s * 0.25, y - s * 0.75, s * 0.12, leaf, leaf,
                         ink, 2);
            // The joints between arms and trunk come last and have no ink of their own, so they
            // run over the outlines and make one plant of three limbs.
            svg.line(x - s * 0.25, y - s * 0.42, x, y - s * 0.42, Paint::line(leaf, s * 0.12));
            svg.line(x + s * 0.25, y - s * 0.52, x, y - s * 0.52, Paint::line(leaf, s * 0.12));
            break;
        case Scenery::Swamp:
        case Scenery::Volcano:
            // A bare trunk drawn as a single stroke. The second moveTo begins a branch partway up
            // the trunk, and leaf is not used for this shape.
            svg.path(PathBuilder()
                         .moveTo(x - s * 0.06, y)
                         .lineTo(x - s * 0.03, y - s * 0.8)
                         .lineTo(x - s * 0.3, y - s * 1.0)
                         .moveTo(x - s * 0.03, y - s * 0.6)
                         .lineTo(x + s * 0.3, y - s * 0.85)
                         .str(),
                     Paint::line(scenery == Scenery::Volcano ? c("ink") : trunk, s * 0.09));
            break;
        default:
            svg.rect(x - s * 0.08, y - s * 0.45, s * 0.16, s * 0.45, 0, Paint::outlined(trunk, ink, 2));
            svg.circle(x, y - s * 0.75, s * 0.38, Paint::outlined(leaf, ink, 2));
            svg.circle(x - s * 0.25, y - s * 0.55, s * 0.25, Paint::outlined(leaf, ink, 2));
            svg.circle(x + s * 0.27, y - s * 0.58, s * 0.26, Paint::outlined(leaf, ink, 2));
            svg.circle(x - s * 0.1, y - s * 0.88, s * 0.12, Paint::solid(c.light(leaf, 0.35)));
            break;
    }
}

// Paints the landmark that stands behind both hill lines; sceneries without a case get none. Its
// foot lies at 0.7 to 0.75 of the height, and the far crest is never lower than 0.636, so the
// hills painted later hide the flat bottom edge.
void farFeatures(ArtContext& c, SvgDocument& svg, const MapTheme& t, double w, double h, NoiseSource& rng) {
    const std::string& haze = c(t.skyBottom);
    switch (t.scenery) {
        case Scenery::Snow:
            for (int i = 0; i < 4; ++i) {
                const double x = w * (0.1 + 0.27 * i) + rng.range(-0.02, 0.02) * w,
                             peak = h * rng.range(0.3, 0.42);
                const double half = w * 0.16;
                svg.polygon({{x - half, h * 0.72}, {x, peak}, {x + half, h * 0.72}},
                            Paint::solid(Colour::mix(c("stone"), haze, 0.45)));
                // The cap's outer corners lie 30% of the way down at 30% of the half-width, which
                // keeps them on the slopes. The two inner points at 38% and 34% make its lower
                // edge ragged.
                svg.polygon({{x - half * 0.3, peak + (h * 0.72 - peak) * 0.3},
                             {x, peak},
                             {x + half * 0.3, peak + (h * 0.72 - peak) * 0.3},
                             {x + half * 0.1, peak + (h * 0.72 - peak) * 0.38},
                             {x - half * 0.12, peak + (h * 0.72 - peak) * 0.34}},
                            Paint::solid(c("snow")));
            }
            break;
        case Scenery::Volcano: {
            const double x = w * 0.62;
            svg.polygon({{x - w * 0.3, h * 0.75},
                         {x - w * 0.05, h * 0.3},
                         {x + w * 0.05, h * 0.3},
                         {x + w * 0.3, h * 0.75}},
                        Paint::solid(Colour::mix(c("ash"), haze, 0.25)));
            const std::string glow =
                svg.radialGradient(0.5, 0.5, 0.5, {{0, c("lava"), 0.9}, {1, c("lava"), 0}});
            // Centred on the flat crater rim at 0.3 of the height, so the light spreads both above
            // the mountain and over its upper slopes.
            svg.ellipse(x, h * 0.3, w * 0.12, h * 0.12, Paint::solid(glow));
            svg.path(PathBuilder()
                         .moveTo(x - w * 0.03, h * 0.31)
                         .lineTo(x - w * 0.08, h * 0.5)
                         .lineTo(x - w * 0.05, h * 0.6)
                         .str(),
                     Paint::line(c("lava"), h * 0.01));
            for (int i = 0; i < 14; ++i)
                svg.circle(rng.range(0, w), rng.range(0, h * 0.6), h * rng.range(0.003, 0.006),
                           Paint::solid(c("fx_fire_core"), 0.8));
            break;
        }
        case Scenery::Canyon:
            for (int i = 0; i < 3; ++i) {
                const double x = w * (0.15 + 0.33 * i) + rng.range(-0.03, 0.03) * w,
                             top = h * rng.range(0.38, 0.5);
                const double half = w * rng.range(0.08, 0.13);
                const std::string rock = Colour::mix(c("rock_red"), haze, 0.35);
                svg.polygon({{x - half * 1.3, h * 0.75},
                             {x - half, top},
                             {x + half, top},
                             {x + half * 1.3, h * 0.75}},
                            Paint::solid(rock));
                // The band is as wide as the flat top. The sides spread outwards below the top, so
                // it stays inside the rock.
                svg.rect(x - half, top + h * 0.022, half * 2, h * 0.01, 0, Paint::solid(c.dark(rock, 0.15)));
            }
            break;
        case Scenery::Castle: {
            const std::string stone = Colour::mix(c("cloth_navy"), haze, 0.35);
            // The castle is laid out in pixels of a 960 wide picture and scaled by k. On the 576
            // wide sky k is 0.6, so the 180 wide wall becomes 108.
            const double x = w * 0.7, base = h * 0.7, k = w / 960.0;
            svg.rect(x - 90 * k, base - 90 * k, 180 * k, 90 * k, 0, Paint::solid(stone));
            // Offsets are the towers' left edges from the castle's middle. The outer two reach
            // from -100 to 104, past the wall that spans -90 to 90.
            for (double tx : {-100.0, -20.0, 70.0}) {
                const double left = x + tx * k;
                svg.rect(left, base - 150 * k, 34 * k, 150 * k, 0, Paint::solid(stone));
                svg.polygon({{left - 6 * k, base - 150 * k},
                             {left + 17 * k, base - 195 * k},
                             {left + 40 * k, base - 150 * k}},
                            Paint::solid(c.dark(stone, 0.2)));
                svg.rect(left + 13 * k, base - 120 * k, 8 * k, 14 * k, 3 * k,
                         Paint::solid(c("fx_fire_core"), 0.85));
            }
            break;
        }
        default:
            break;
    }
}

// A soft glow of flat rings around a round light. Radial gradients with fading stops come out of the
// sprite rasterizer as a clipped wedge, so the glow is built from plain translucent circles.
void halo(SvgDocument& svg, double cx, double cy, double r, const std::string& colour) {
    // Radii are 2.35, 1.9 and 1.45 times r. The circles overlap, so opacity builds up inwards from
    // 0.12 to about 0.23 and 0.32. The caller paints the light itself on top afterwards.
    for (int ring = 3; ring >= 1; --ring)
        svg.circle(cx, cy, r * (1.0 + 0.45 * ring), Paint::solid(colour, 0.12));
}

}  // namespace

// Paints a whole sky from back to front: gradient, stars, sun or moon, clouds, landmark, far
// hills, trees, near hills. Positions are mostly fractions of the document's size, and one noise
// source runs through all the steps, including the helpers.
void BattlefieldArt::paintLandscape(ArtContext& c, SvgDocument& svg, const MapTheme& t, unsigned seed) {
    NoiseSource rng(seed);
    const double w = svg.width(), h = svg.height();
    const std::string sky = svg.linearGradient(0, 0, 0, 1, {{0, c(t.skyTop)}, {1, c(t.skyBottom)}});
    svg.rect(0, 0, w, h, 0, Paint::solid(sky));
    // Stars depend on the night flag, but the moon depends on the Night scenery. A night theme
    // with another scenery gets stars and neither sun nor moon.
    if (t.night) {
        for (int i = 0; i < 40; ++i)
            svg.polygon(Shapes::star(rng.range(0, w), rng.range(0, h * 0.55), h * rng.range(0.003, 0.007),
                                     h * 0.0015, 4),
                        Paint::solid(c("highlight"), rng.range(0.5, 1.0)));
    }
    if (t.scenery == Scenery::Night) {
        halo(svg, w * 0.78, h * 0.2, h * 0.07, c("moon"));
        svg.circle(w * 0.78, h * 0.2, h * 0.07, Paint::solid(c("moon")));
        svg.circle(w * 0.765, h * 0.19, h * 0.015, Paint::solid(c.dark(c("moon"), 0.12)));
        svg.circle(w * 0.795, h * 0.225, h * 0.01, Paint::solid(c.dark(c("moon"), 0.12)));
    } else if (!t.night) {
        halo(svg, w * 0.8, h * 0.2, h * 0.075, c("sun"));
        svg.circle(w * 0.8, h * 0.2, h * 0.075, Paint::outlined(c("sun"), c.light(c("sun"), 0.4), h * 0.006));
    }
    const double cloudOpacity = t.night ? 0.25 : 0.85;
    // Clouds sit 0.24 of the width apart and shift by at most 0.03, so their centres stay at least
    // 0.18 apart. On the 576 wide sky that is about 104 pixels, more than the widest cloud's 84.
    for (int i = 0; i < 4; ++i)
        cloud(svg, w * (0.1 + 0.24 * i) + rng.range(-0.03, 0.03) * w, h * rng.range(0.12, 0.35),
              h * rng.range(0.06, 0.1), t.scenery == Scenery::Volcano ? c("fx_smoke") : c("cloud"),
              cloudOpacity);
    farFeatures(c, svg, t, w, h, rng);
    // Far hills are mixed with the horizon colour at 0.45 and near ones at 0.15, which sets them
    // apart in depth. Only the canyon has flat tops, and only on the far line.
    const HillLine far = hills(w, h, h * 0.66, h * 0.12, 6, rng, t.scenery == Scenery::Canyon);
    svg.path(far.path, Paint::solid(Colour::mix(c(t.farHills), c(t.skyBottom), 0.45)));
    const HillLine near = hills(w, h, h * 0.8, h * 0.1, 5, rng, false);
    const std::string nearFill = Colour::mix(c(t.nearHills), c(t.skyBottom), 0.15);
    // Trees are painted before the near hills, with their feet 6 pixels below the interpolated
    // crest, so the hill's fill covers the ends of the trunks. Their x stays between 0.025 and
    // 0.975 of the width, inside the range crestAt interpolates.
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.04 + 0.115 * i) + rng.range(-0.015, 0.015) * w;
        tree(c, svg, t.scenery, x, crestAt(near, x) + 6, h * rng.range(0.1, 0.15),
             Colour::mix(c(t.foliage), c(t.skyBottom), 0.1));
    }
    svg.path(near.path, Paint::solid(nearFill));
    svg.path(near.path, Paint::line(c.light(nearFill, 0.25), h * 0.006));
    // Mist over the lowest 30% of the finished picture, so it veils the near hills as well;
    // painted earlier, it would be covered by them.
    if (t.scenery == Scenery::Swamp) svg.rect(0, h * 0.7, w, h * 0.3, 0, Paint::solid(c("cloud"), 0.25));
}

// Paints the strip the fighters stand on. The map number both seeds the variation and names the
// output folder.
void BattlefieldArt::paintGround(ArtContext& c, const MapTheme& t, int map) {
    NoiseSource rng(1000u + map);
    SvgDocument svg(kGroundW, kGroundH);
    const std::string ink = c.ink();
    const double w = kGroundW, h = kGroundH;
    const std::string soil = svg.linearGradient(0, 0, 0, 1, {{0, c(t.soil)}, {1, c(t.soilDark)}});
    // Soil begins at the surface line; the band above stays transparent so the sky shows between
    // the tufts.
    svg.rect(0, kSurfaceY, w, h - kSurfaceY, 0, Paint::solid(soil));
    for (int i = 0; i < 14; ++i) {
        // Each stone stays within its own fourteenth of the width, about 57 pixels, which spreads
        // them evenly without a regular pattern. With y at most 126 and r at most 9, none is cut
        // off by the bottom edge at 136.
        const double x = w * (i + rng.range(0.1, 0.9)) / 14, y = rng.range(kSurfaceY + 30, h - 10),
                     r = rng.range(4, 9);
        svg.ellipse(x, y, r * 1.4, r, Paint::solid(c.dark(c(t.soil), 0.3)));
        svg.ellipse(x - r * 0.3, y - r * 0.35, r * 0.6, r * 0.3, Paint::solid(c.light(c(t.soil), 0.25)));
    }
    if (t.scenery == Scenery::Volcano)
        for (int i = 0; i < 6; ++i) {
            const double x = rng.range(0, w);
            // The crack ends at y 145, below the 136 pixel picture, so it runs off the bottom edge
            // instead of stopping in the soil.
            svg.path(PathBuilder()
                         .moveTo(x, kSurfaceY + 25)
                         .lineTo(x + 18, kSurfaceY + 55)
                         .lineTo(x + 8, kSurfaceY + 85)
                         .lineTo(x + 30, kSurfaceY + 115)
                         .str(),
                     Paint::line(c("lava"), 4));
        }
    // The lip of the surface: a wavy top and a dripping underside.
    PathBuilder lip;
    // The lip is one closed ring: along the top from left to right, down the right side, then back
    // along the underside. It is painted after the stones and cracks, so it covers whatever
    // reaches up under it.
    lip.moveTo(0, kSurfaceY);
    for (int i = 0; i < 12; ++i) {
        const double x0 = w * i / 12, x1 = w * (i + 1) / 12;
        // A quadratic curve with level ends goes only half way to its control point, so bumps rise
        // 1 to 3 pixels and the top stays close to the pivot line.
        lip.quadTo((x0 + x1) / 2, kSurfaceY - rng.range(2, 6), x1, kSurfaceY);
    }
    lip.lineTo(w, kSurfaceY + 16);
    for (int i = 12; i > 0; --i) {
        const double x0 = w * i / 12, x1 = w * (i - 1) / 12;
        // The ends lie 16 pixels below the surface and the control points 22 to 30, so the drips
        // hang 19 to 23 pixels below it.
        lip.quadTo((x0 + x1) / 2, kSurfaceY + rng.range(22, 30), x1, kSurfaceY + 16);
    }
    lip.close();
    const std::string top = c(t.surface);
    svg.path(lip.str(), Paint::outlined(top, ink, kO));
    svg.path(PathBuilder().moveTo(4, kSurfaceY + 5).lineTo(w - 4, kSurfaceY + 5).str(),
             Paint::line(c.light(top, 0.35), 3));
    // Sceneries named here grow tufts of grass and some flowers; any other gets low mounds in a
    // darker shade of its surface.
    const bool grassy = t.scenery == Scenery::Meadow || t.scenery == Scenery::Forest ||
                        t.scenery == Scenery::Autumn || t.scenery == Scenery::Swamp ||
                        t.scenery == Scenery::Night || t.scenery == Scenery::Castle;
    for (int i = 0; i < 18; ++i) {
        const double x = w * (i + rng.range(0.1, 0.9)) / 18;
        if (grassy) {
            const std::string blade = c.dark(top, 0.1);
            // The base lies 2 pixels below the surface line, so the tuft overlaps the lip and
            // leaves no gap beneath it.
            svg.polygon({{x - 7, kSurfaceY + 2},
                         {x - 4, kSurfaceY - 12},
                         {x, kSurfaceY - 2},
                         {x + 3, kSurfaceY - 16},
                         {x + 6, kSurfaceY - 1},
                         {x + 10, kSurfaceY - 10},
                         {x + 10, kSurfaceY + 2}},
                        Paint::outlined(blade, ink, 2));
            // Every fourth tuft has a flower: numbers 0, 8 and 16 are pink, 4 and 12 take the
            // other colour.
            if (i % 4 == 0) {
                svg.circle(x + 16, kSurfaceY - 10, 4,
                           Paint::outlined(c(i % 8 == 0 ? "gem_pink" : "fx_fire_core"), ink, 1.5));
                svg.circle(x + 16, kSurfaceY - 10, 1.5, Paint::solid(c("highlight")));
            }
        } else {
            svg.ellipse(x, kSurfaceY - 2, rng.range(5, 10), rng.range(3, 6),
                        Paint::outlined(c.dark(top, 0.15), ink, 2));
        }
    }
    // The pivot lies on the surface line, not at the picture's edge, so placing the sprite at a
    // height puts the walking surface at that height.
    c.writer.save("Sprites/Battle/Map" + std::to_string(map) + "/ground", svg, w / 2, kSurfaceY, kGroundPpu);
}

// Paints the tower from the plinth upwards, then the details on its face. Each part overlaps the
// one before it by a few pixels, so no gaps show between them.
void BattlefieldArt::paintTower(ArtContext& c) {
    SvgDocument svg(170, 380);
    const std::string ink = c.ink();
    const std::string stone = c("stone"), dark = c("stone_dark"), lit = c("stone_light");
    svg.rect(14, 334, 142, 44, 6, Paint::outlined(dark, ink, kO));
    const std::string wall = svg.linearGradient(0, 0, 1, 0, {{0, lit}, {0.55, stone}, {1, dark}});
    svg.path(PathBuilder().moveTo(28, 112).lineTo(142, 112).lineTo(150, 338).lineTo(20, 338).close().str(),
             Paint::outlined(wall, ink, kO));
    for (int row = 0; row < 10; ++row) {
        const double y = 132 + row * 21;
        // Follows the wall's slanted left edge, which moves from x 28 at y 112 to x 20 at y 338.
        // At y 237 the inset is about 23.6; the right edge mirrors it at 170 - inset. A change to
        // the wall's corners has to be repeated here.
        const double inset = 28 - (y - 112) / 226 * 8;
        svg.line(inset + 2, y, 170 - inset - 2, y, Paint::line(dark, 1.8, 0.6));
        // Upright joints are 32 pixels apart and start at 14 or 30 by turns, which shifts
        // neighbouring courses by half a stone. The first course's joints begin 1 pixel above the
        // wall, where the parapet covers them.
        for (double x = inset + (row % 2 ? 14 : 30); x < 170 - inset - 8; x += 32)
            svg.line(x, y - 21, x, y, Paint::line(dark, 1.8, 0.6));
    }
    svg.rect(8, 72, 154, 44, 4, Paint::outlined(stone, ink, kO));
    svg.rect(8, 104, 154, 12, 0, Paint::outlined(dark, ink, 2.5));
    // Five merlons of 26 pixels at a step of 32 run from x 8 to 162, exactly the parapet's width.
    for (int i = 0; i < 5; ++i)
        svg.rect(8 + i * 32, 46, 26, 30, 3, Paint::outlined(i % 2 ? stone : lit, ink, kO));
    // A flag on the far merlon; the health bar goes above the middle.
    svg.line(21, 46, 21, 6, Paint::line(ink, 5));
    // A thinner stroke over the inked one leaves a 1.25 pixel outline on each side of the pole,
    // which stands at the middle of the first merlon.
    svg.line(21, 46, 21, 6, Paint::line(c("wood"), 2.5));
    svg.path(PathBuilder()
                 .moveTo(23, 8)
                 .quadTo(40, 4, 58, 12)
                 .quadTo(46, 18, 56, 26)
                 .quadTo(40, 22, 23, 26)
                 .close()
                 .str(),
             Paint::outlined(c("cloth_blue"), ink, 2.5));
    svg.polygon(Shapes::star(38, 16, 5, 2, 5), Paint::solid(c("ui_gold")));
    svg.rect(76, 160, 18, 50, 9, Paint::outlined(c("ink"), ink, 2));
    svg.rect(80, 168, 10, 36, 5, Paint::solid(c("fx_fire_core"), 0.7));
    // The arch spans 54 pixels with a radius of 27, so it is an exact half circle with its top at
    // y 269. A new door width needs a new radius.
    svg.path(PathBuilder()
                 .moveTo(58, 338)
                 .lineTo(58, 296)
                 .arcTo(27, 27, 0, false, true, 112, 296)
                 .lineTo(112, 338)
                 .close()
                 .str(),
             Paint::outlined(c("wood"), ink, kO));
    // The outer board lines would meet the arch at about y 272, so starting at 276 keeps all three
    // inside the door.
    for (double x : {72.0, 85.0, 98.0}) svg.line(x, 276, x, 336, Paint::line(c("wood_dark"), 2));
    for (double y : {292.0, 322.0}) svg.rect(58, y, 54, 6, 0, Paint::outlined(c("metal_iron"), ink, 1.5));
    svg.circle(104, 312, 3, Paint::outlined(c("metal_gold"), ink, 1.5));
    // Moss follows the wall's left edge downwards, alternating by 6 pixels; every third clump,
    // beginning with the first, is the darker one.
    for (int i = 0; i < 7; ++i) {
        const double y = 150 + i * 26, x = 24 + (i % 2) * 6;
        svg.ellipse(x, y, 9, 6, Paint::outlined(i % 3 ? c("grass") : c("grass_dark"), ink, 2));
    }
    // The pivot is 2 pixels above the plinth's lower edge, so the tower stands slightly sunk into
    // the ground.
    c.writer.save("Sprites/Battle/tower", svg, 85, 376, kPpu);
}

// Each block builds and saves its own picture, so they can be reordered freely. A gradient must be
// made in the document that paints with it, as the health bar fills do.
void BattlefieldArt::paintProps(ArtContext& c) {
    const std::string ink = c.ink();
    {
        SvgDocument svg(76, 170);
        for (int i = 0; i < 3; ++i) {
            const double x = 6 + i * 22;
            svg.polygon({{x, 24}, {x + 10, 6}, {x + 20, 24}, {x + 20, 164}, {x, 164}},
                        Paint::outlined(i == 1 ? c("wood") : c("wood_light"), ink, kO));
            svg.line(x + 6, 28, x + 6, 158, Paint::line(c.dark(c("wood_light"), 0.25), 1.5));
        }
        for (double y : {46.0, 128.0}) {
            svg.rect(2, y, 72, 12, 2, Paint::outlined(c("metal_iron"), ink, 2.5));
            for (double x : {14.0, 38.0, 62.0}) svg.circle(x, y + 6, 2.2, Paint::solid(c("metal_steel")));
        }
        c.writer.save("Sprites/Battle/obstacle", svg, 38, 85, kPpu);
    }
    {
        // The palisade rides up and down on two ropes from above the screen, so it hangs rather than floats:
        // long enough that their tops stay out of sight at the palisade's highest on the tallest view.
        constexpr int kRopeLength = 1300;
        SvgDocument svg(76, kRopeLength);
        for (double x : {14.0, 62.0}) {
            // The wide ink line goes first, and the narrower rope over it leaves a 1.5 pixel rim
            // on both sides.
            svg.line(x, 0, x, kRopeLength, Paint::line(ink, 7));
            svg.line(x, 0, x, kRopeLength, Paint::line(c("cloth_tan"), 4));
            for (int y = 6; y < kRopeLength; y += 12)
                svg.line(x - 2, y, x + 2, y + 5, Paint::line(c.dark(c("cloth_tan"), 0.35), 1.4));
        }
        // The pivot is at the bottom, so the rope rises from where it is placed. Width and pivot x
        // match the palisade's, which lines the two up when they share an x position.
        c.writer.save("Sprites/Battle/obstacle_rope", svg, 38, kRopeLength, kPpu);
    }
    {
        SvgDocument svg(160, 440);
        // The fill is nearly clear in the middle and densest at the rim, so what lies behind the
        // shield stays visible.
        const std::string body = svg.radialGradient(
            0.5, 0.5, 0.5,
            {{0, c("fx_shield"), 0.05}, {0.75, c("fx_shield"), 0.25}, {1, c("fx_shield"), 0.6}});
        svg.ellipse(80, 220, 74, 214, Paint::solid(body));
        svg.ellipse(80, 220, 74, 214, Paint::line(c.light(c("fx_shield"), 0.5), 4, 0.9));
        svg.path(PathBuilder().moveTo(34, 90).quadTo(44, 40, 80, 26).str(), Paint::line(c("white"), 6, 0.7));
        for (double y : {120.0, 220.0, 320.0})
            svg.path(PathBuilder().moveTo(14, y).quadTo(80, y + 26, 146, y).str(),
                     Paint::line(c("fx_shield"), 2, 0.45));
        c.writer.save("Sprites/Battle/shield", svg, 80, 220, kPpu);
    }
    {
        // A standing enemy's island, narrower than the enemies' grid step (one unit, at their scale 0.8)
        // so the islands of neighbouring grid points never meet.
        constexpr double kNarrow = 0.62;
        // The width becomes 117 pixels, or 1.17 units; at the enemies' scale of 0.8 that is about
        // 0.94, below the grid step of one.
        SvgDocument svg(static_cast<int>(190 * kNarrow), 96);
        // Only x is squeezed, and shapes inside the group keep the coordinates of a 190 wide
        // picture. The pivot given to save is in final pixels, so its x must be multiplied by the
        // same factor.
        svg.beginGroup("scale(" + std::to_string(kNarrow) + ",1)");
        svg.path(PathBuilder()
                     .moveTo(12, 24)
                     .cubicTo(40, 60, 70, 92, 96, 92)
                     .cubicTo(122, 92, 150, 60, 178, 24)
                     .close()
                     .str(),
                 Paint::outlined(c("dirt"), ink, kO));
        svg.path(PathBuilder().moveTo(60, 50).quadTo(96, 84, 132, 50).str(), Paint::line(c("dirt_dark"), 4));
        svg.ellipse(70, 44, 12, 7, Paint::outlined(c("stone"), ink, 2));
        svg.ellipse(124, 56, 9, 6, Paint::outlined(c("stone_dark"), ink, 2));
        svg.ellipse(95, 22, 88, 15, Paint::outlined(c("grass"), ink, kO));
        svg.ellipse(95, 19, 76, 8, Paint::solid(c.light(c("grass"), 0.3)));
        svg.endGroup();
        c.writer.save("Sprites/Battle/ground_patch", svg, 95 * kNarrow, 18, kPpu);
    }
    {
        SvgDocument svg(104, 20);
        svg.rect(1.5, 1.5, 101, 17, 8.5, Paint::outlined(c("ui_dark"), ink, 2.5));
        // The side slices of 10 pixels contain the rounded ends, which begin at 1.5 with a radius
        // of 8.5, so a stretched bar keeps its ends in shape.
        c.writer.save("Sprites/Battle/hp_back", svg, 52, 10, kPpu, {10, 6, 10, 6});
        const std::pair<const char*, const char*> fills[] = {
            {"hp_fill_player", "ui_green"}, {"hp_fill_enemy", "ui_red"}, {"hp_fill_tower", "ui_blue"}};
        // The fills share the back's size, pivot and slices, so they lie exactly over it; their 4
        // pixel inset leaves the dark rim showing.
        for (const auto& [name, colour] : fills) {
            SvgDocument fill(104, 20);
            const std::string g = fill.linearGradient(
                0, 0, 0, 1, {{0, c.light(c(colour), 0.35)}, {1, c.dark(c(colour), 0.15)}});
            fill.rect(4, 4, 96, 12, 6, Paint::solid(g));
            fill.rect(8, 6, 88, 3, 1.5, Paint::solid(c("white"), 0.45));
            c.writer.save(std::string("Sprites/Battle/") + name, fill, 52, 10, kPpu, {10, 6, 10, 6});
        }
    }
    {
        SvgDocument svg(128, 14);
        const std::string g = svg.linearGradient(0, 0, 1, 0, {{0, c("white"), 0}, {1, c("white"), 0.8}});
        svg.path(PathBuilder().moveTo(0, 7).lineTo(120, 2).quadTo(128, 7, 120, 12).close().str(),
                 Paint::solid(g));
        // The rounded front reaches x 124, so a pivot at 126 keeps the whole streak behind the
        // point where it is placed.
        c.writer.save("Sprites/Battle/arrow_trail", svg, 126, 7, kPpu);
    }
    {
        SvgDocument svg(48, 40);
        const std::string glow =
            svg.radialGradient(0.5, 0.5, 0.5, {{0, c("fx_fire"), 0.8}, {1, c("fx_fire"), 0}});
        svg.ellipse(26, 20, 22, 19, Paint::solid(glow));
        svg.path(PathBuilder().moveTo(30, 9).quadTo(10, 8, 2, 20).quadTo(10, 32, 30, 31).close().str(),
                 Paint::solid(c("fx_fire"), 0.9));
        svg.circle(30, 20, 11, Paint::outlined(c("fx_fire_core"), c("fx_fire"), 3));
        svg.circle(27, 17, 4, Paint::solid(c("white"), 0.9));
        // The pivot is the centre of the bright core, not of the picture, so turning the sprite
        // swings the tail around the core.
        c.writer.save("Sprites/Battle/bullet", svg, 30, 20, kPpu);
    }
    {
        // A dot of the aiming preview: light with a dark rim, so it reads on bright skies and dark ground.
        SvgDocument svg(30, 30);
        svg.circle(15, 15, 11, Paint::outlined(c("white"), ink, 4));
        c.writer.save("Sprites/Battle/aim_dot", svg, 15, 15, kPpu);
    }
}

// A theme's index sets its folder and both of its seeds, so inserting or reordering themes renames
// and repaints the maps after that place. Failed writes are not reported from here; the writer
// counts them.
void BattlefieldArt::paint(ArtContext& ctx) {
    const auto& themes = mapThemes();
    for (size_t i = 0; i < themes.size(); ++i) {
        SvgDocument sky(kSkyW, kSkyH);
        paintLandscape(ctx, sky, themes[i], 77u + unsigned(i));
        ctx.writer.save("Sprites/Battle/Map" + std::to_string(i) + "/sky", sky, kSkyW / 2.0, kSkyH / 2.0,
                        kSkyPpu);
        paintGround(ctx, themes[i], int(i));
    }
    paintTower(ctx);
    paintProps(ctx);
}

}  // namespace fw::tools
