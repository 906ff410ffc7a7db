/*
 * Draws the effect pictures as vector shapes and saves each one through the context's writer.
 * Animated effects share one helper that starts an empty document for each frame and hands a
 * drawing lambda the frame's progress and number, so no frame builds on the one before and the
 * effects can be painted in any order. Shapes are layered back to front, usually a soft glow first
 * and the bright core last. Random shapes use fixed seeds, and whether a seed changes with the
 * frame decides if a shape flickers or moves smoothly.
 */
#include "tools/art_gen/effects_art.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"
#include "tools/sound_gen/noise_source.h"

namespace fw::tools {

namespace {

constexpr double kPpu = ArtWriter::kWorldPixelsPerUnit;

// Paints `count` frames of a flip-book; `draw` gets the frame's progress t from 0 to 1.
void flipBook(ArtContext& c, const std::string& name, int count, int w, int h,
              const std::function<void(SvgDocument&, double, int)>& draw) {
    // Progress includes both ends: four frames get 0, 1/3, 2/3 and 1. A single frame gets 0, which
    // avoids dividing by zero. The pivot is the middle of the picture, so a growing effect stays
    // centred on its spot.
    for (int f = 0; f < count; ++f) {
        SvgDocument svg(w, h);
        draw(svg, count > 1 ? double(f) / (count - 1) : 0.0, f);
        c.writer.save("Sprites/Effects/" + name + "_" + std::to_string(f), svg, w / 2.0, h / 2.0, kPpu);
    }
}

void glow(SvgDocument& svg, double cx, double cy, double r, const std::string& colour, double alpha) {
    // The colour fades to zero alpha at the rim, so the circle shows no edge. The gradient's name
    // is then used in place of a colour.
    const std::string g = svg.radialGradient(0.5, 0.5, 0.5, {{0, colour, alpha}, {1, colour, 0}});
    svg.circle(cx, cy, r, Paint::solid(g));
}

void puff(ArtContext& c, SvgDocument& svg, double cx, double cy, double r, const std::string& colour,
          double opacity, unsigned seed) {
    NoiseSource rng(seed);
    // Opacity is set on the whole group, so the overlapping lobes fade as one cloud instead of
    // showing through each other.
    svg.beginGroup("", opacity);
    for (int i = 0; i < 6; ++i) {
        // Six lobes sit 60 degrees apart, each shifted by up to 0.3 radians. Centres at 0.55 r
        // plus radii up to 0.55 r let the cloud reach about 1.1 r, so leave room beyond r.
        const double a = i * M_PI / 3 + rng.range(-0.3, 0.3);
        svg.circle(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * rng.range(0.4, 0.55),
                   Paint::outlined(colour, c.dark(colour, 0.35), 2.5));
    }
    // Drawn without an outline over the lobes, this disc hides the lobe outlines that cross the
    // middle.
    svg.circle(cx, cy, r * 0.6, Paint::solid(colour));
    svg.circle(cx - r * 0.2, cy - r * 0.25, r * 0.25, Paint::solid(c.light(colour, 0.4)));
    svg.endGroup();
}

}  // namespace

void EffectsArt::paintBursts(ArtContext& c) {
    flipBook(c, "hit", 4, 96, 96, [&](SvgDocument& s, double t, int) {
        glow(s, 48, 48, 20 + 26 * t, c("fx_spark"), 0.8 * (1 - t));
        // The star turns 22.5 degrees over the flip-book, half the 45 degree step between its 8
        // points, so the points end where the gaps began.
        s.polygon(Shapes::star(48, 48, 18 + 26 * t, 6 + 6 * t, 8, 22.5 * t),
                  Paint::outlined(c("fx_spark"), c("fx_fire"), 3));
        // The added 1 keeps a small core on the last frame, where the shrinking part reaches zero.
        s.circle(48, 48, 10 * (1 - t) + 1, Paint::solid(c("white")));
    });
    flipBook(c, "headshot", 5, 140, 140, [&](SvgDocument& s, double t, int) {
        glow(s, 70, 70, 30 + 38 * t, c("fx_blood"), 0.7 * (1 - t * 0.7));
        s.circle(70, 70, 22 + 42 * t, Paint::line(c("fx_blood"), 8 * (1 - t) + 1, 1 - t * 0.6));
        s.polygon(Shapes::star(70, 70, 24 + 36 * t, 9 + 6 * t, 10, 18 * t),
                  Paint::outlined(c("ui_gold"), c("fx_blood"), 3));
        s.polygon(Shapes::star(70, 70, 12 + 10 * t, 5, 4, 45), Paint::solid(c("white")));
    });
    flipBook(c, "explosion", 6, 192, 192, [&](SvgDocument& s, double t, int f) {
        // Fire burns out at t = 0.6: the six frames give 1, 2/3, 1/3 and then 0, so only the first
        // three show flames.
        const double fire = t < 0.6 ? 1 - t / 0.6 : 0;
        glow(s, 96, 96, 40 + 56 * t, c("fx_fire"), 0.9 * (1 - t));
        // Smoke starts at the second frame and is drawn before the fire, so it lies behind the
        // flames. Adding f to the seed gives every frame new lumps.
        if (f > 0) puff(c, s, 96, 96 - 14 * t, 30 + 44 * t, c("fx_smoke"), 1 - t * 0.8, 11u + f);
        if (fire > 0) {
            puff(c, s, 96, 96, 24 + 40 * (1 - fire), c("fx_fire"), fire, 31u + f);
            s.circle(96, 96, 22 * fire + 6, Paint::solid(c("fx_fire_core")));
        }
        // The seed is the same in each frame, so every spark keeps its angle and speed and flies
        // along a straight line. At t = 1 the farthest can be 86 + 10 = 96 from the centre, half
        // the picture's width.
        NoiseSource rng(51u);
        for (int i = 0; i < 8; ++i) {
            const double a = rng.range(0, 2 * M_PI), d = rng.range(40, 86) * t + 10;
            s.circle(96 + d * std::cos(a), 96 + d * std::sin(a), 4 * (1 - t) + 1,
                     Paint::solid(c("fx_fire_core")));
        }
    });
    const char* sparks[] = {"gem_ruby", "gem_topaz", "gem_aqua", "gem_emerald", "gem_pink", "fx_spark"};
    flipBook(c, "firework", 6, 220, 220, [&](SvgDocument& s, double t, int) {
        glow(s, 110, 110, 30 + 60 * t, c("fx_spark"), 0.6 * (1 - t));
        for (int i = 0; i < 16; ++i) {
            // Sixteen rays stand 22.5 degrees apart. Their outer ends move faster than the inner
            // ones, stretching each streak from 14 to 26 pixels, and the t * t terms below pull
            // them down like gravity, the outer end more.
            const double a = i * M_PI / 8, r0 = 10 + 70 * t, r1 = 24 + 82 * t;
            const std::string colour = c(sparks[i % 6]);
            s.line(110 + r0 * std::cos(a), 110 + r0 * std::sin(a) + 14 * t * t, 110 + r1 * std::cos(a),
                   110 + r1 * std::sin(a) + 20 * t * t, Paint::line(colour, 6 * (1 - t) + 2, 1 - t * 0.7));
            s.circle(110 + r1 * std::cos(a), 110 + r1 * std::sin(a) + 20 * t * t, 4 * (1 - t) + 1.5,
                     Paint::solid(c("white"), 1 - t * 0.6));
        }
    });
    flipBook(c, "slash", 4, 160, 160, [&](SvgDocument& s, double t, int) {
        // The sweep goes 40, about 115, 180, 180 degrees over the four frames. The cap at 180
        // means the large-arc flags below stay false.
        const double sweep = 40 + 140 * std::min(1.0, t * 1.6);
        // Y grows downwards, so -110 degrees is just left of the top and a growing angle runs
        // clockwise down the right side.
        const double a0 = -110 * M_PI / 180, a1 = a0 + sweep * M_PI / 180;
        auto at = [&](double a, double r) {
            return std::make_pair(80 + r * std::cos(a), 80 + r * std::sin(a));
        };
        const auto [ox, oy] = at(a0, 64);
        const auto [ex, ey] = at(a1, 64);
        const auto [ix, iy] = at(a1, 48);
        // The inner edge starts at radius 60 and ends at 48, so the blade widens from 4 pixels at
        // its tail to 16 at its leading end.
        const auto [jx, jy] = at(a0, 60);
        // The outer arc runs forwards and the inner one back, hence the opposite sweep flags. At
        // 180 degrees the inner ends are 60 + 48 = 108 apart, more than twice 52; SVG then
        // enlarges the radius to fit.
        s.path(PathBuilder()
                   .moveTo(ox, oy)
                   .arcTo(64, 64, 0, sweep > 180, true, ex, ey)
                   .lineTo(ix, iy)
                   .arcTo(52, 52, 0, sweep > 180, false, jx, jy)
                   .close()
                   .str(),
               Paint::solid(c("white"), 1 - t * 0.75));
        s.path(PathBuilder().moveTo(ox, oy).arcTo(64, 64, 0, sweep > 180, true, ex, ey).str(),
               Paint::line(c("fx_shield"), 3, 1 - t * 0.6));
    });
}

void EffectsArt::paintMarkers(ArtContext& c) {
    flipBook(c, "stun", 4, 100, 50, [&](SvgDocument& s, double, int f) {
        s.ellipse(50, 26, 40, 12, Paint::line(c("fx_spark"), 2, 0.6));
        for (int i = 0; i < 3; ++i) {
            // Each frame moves the three stars 30 degrees. A fifth frame would reach 120, where
            // each star takes its neighbour's place, so the loop has no jump; the 18 degree spin
            // likewise adds up to 72, one point of a five-pointed star.
            const double a = (f * 30 + i * 120) * M_PI / 180;
            const double x = 50 + 40 * std::cos(a), y = 26 + 12 * std::sin(a);
            s.polygon(Shapes::star(x, y, 10 + 2 * std::sin(a), 4, 5, f * 18),
                      Paint::outlined(c("ui_gold"), c.ink(), 2));
        }
    });
    flipBook(c, "poison", 4, 120, 90, [&](SvgDocument& s, double t, int f) {
        // Alternating between two seeds makes the cloud wobble between two outlines.
        puff(c, s, 60, 56, 28, c("fx_poison"), 0.75, 71u + f % 2);
        for (int i = 0; i < 4; ++i) {
            // Bubbles start a quarter cycle apart and wrap to the bottom: the last one at t = 1/3
            // has 1.083, which becomes 0.083.
            const double rise = std::fmod(t + i * 0.25, 1.0);
            Shapes::glossyBall(s, 26 + i * 22, 50 - rise * 40, 5 + 2 * (i % 2), c.light(c("fx_poison"), 0.2),
                               c("white"), c.dark(c("fx_poison"), 0.4), 2);
        }
    });
    flipBook(c, "heal", 5, 140, 180, [&](SvgDocument& s, double t, int) {
        s.ellipse(70, 160, 30 + 36 * t, 10 + 8 * t, Paint::line(c("fx_heal"), 6 * (1 - t) + 1, 1 - t * 0.7));
        glow(s, 70, 120, 50, c("fx_heal"), 0.45 * (1 - t));
        for (int i = 0; i < 4; ++i) {
            const double y = 150 - std::fmod(t + i * 0.27, 1.0) * 130, x = 30 + i * 27;
            const double size = 8 + 3 * (i % 2);
            // An open stroke has no outline of its own, so the plus is drawn twice: 9 wide in ink
            // here, then 5 wide in colour, leaving 2 pixels of ink along each side.
            s.path(PathBuilder()
                       .moveTo(x, y - size)
                       .lineTo(x, y + size)
                       .moveTo(x - size, y)
                       .lineTo(x + size, y)
                       .str(),
                   Paint::line(c.ink(), 9));
            s.path(PathBuilder()
                       .moveTo(x, y - size)
                       .lineTo(x, y + size)
                       .moveTo(x - size, y)
                       .lineTo(x + size, y)
                       .str(),
                   Paint::line(c("fx_heal"), 5));
        }
    });
    flipBook(c, "repair", 5, 160, 180, [&](SvgDocument& s, double t, int f) {
        s.ellipse(80, 160, 34 + 40 * t, 11 + 8 * t, Paint::line(c("ui_gold"), 6 * (1 - t) + 1, 1 - t * 0.7));
        glow(s, 80, 120, 56, c("ui_gold"), 0.4 * (1 - t));
        for (int i = 0; i < 3; ++i) {
            const double y = 150 - std::fmod(t + i * 0.33, 1.0) * 120, x = 40 + i * 40;
            // Close radii of 13 and 10 turn the star into a cog with eight shallow teeth, and the
            // ink disc on top reads as its hole.
            s.polygon(Shapes::star(x, y, 13, 10, 8, f * 12 + i * 20),
                      Paint::outlined(c("metal_steel"), c.ink(), 2.5));
            s.circle(x, y, 4.5, Paint::solid(c.ink()));
        }
        for (int i = 0; i < 5; ++i)
            s.polygon(Shapes::star(20 + i * 30, 100 - 50 * std::fmod(t * 1.3 + i * 0.19, 1.0), 6, 2, 4),
                      Paint::solid(c("fx_spark")));
    });
}

void EffectsArt::paintMagic(ArtContext& c) {
    const char* tiers[4] = {"tier_common", "tier_rare", "tier_epic", "tier_legend"};
    // Here t is the tier and the number in the saved name, not animation progress.
    for (int t = 0; t < 4; ++t) {
        SvgDocument svg(96, 96);
        glow(svg, 48, 48, 47, c(tiers[t]), 0.85);
        svg.polygon(Shapes::star(48, 48, 40, 10, 4, 45), Paint::solid(c.light(c(tiers[t]), 0.5), 0.6));
        svg.circle(48, 48, 16, Paint::solid(c.light(c(tiers[t]), 0.6)));
        svg.circle(48, 48, 9, Paint::solid(c("white")));
        c.writer.save("Sprites/Effects/orb_" + std::to_string(t), svg, 48, 48, kPpu);
    }
    SvgDocument sparkle(48, 48);
    glow(sparkle, 24, 24, 22, c("fx_spark"), 0.6);
    sparkle.polygon(Shapes::star(24, 24, 22, 4, 4), Paint::solid(c("white")));
    sparkle.circle(24, 24, 4, Paint::solid(c("white")));
    // The orbs above use the world scale; this picture and the next use the interface scale.
    c.writer.save("Sprites/Effects/sparkle", sparkle, 24, 24, ArtWriter::kInterfacePixelsPerUnit);
    SvgDocument flash(80, 240);
    const std::string band =
        flash.linearGradient(0, 0, 1, 0, {{0, c("white"), 0}, {0.5, c("white"), 0.75}, {1, c("white"), 0}});
    // The band is 50 wide and leans, its lower end 30 further left. Its white peaks at 0.75 alpha
    // halfway across.
    flash.polygon({{30, 0}, {80, 0}, {50, 240}, {0, 240}}, Paint::solid(band));
    c.writer.save("Sprites/Effects/flash", flash, 40, 120, ArtWriter::kInterfacePixelsPerUnit);
}

void EffectsArt::paint(ArtContext& ctx) {
    paintBursts(ctx);
    paintMarkers(ctx);
    paintMagic(ctx);
}

}  // namespace fw::tools
