/*
 * Draws each sprite on its own SvgDocument in pixel coordinates and hands it to the context's
 * writer under a path that names it. Colours come from the context, and tints are made from them
 * with its dark and light calls. Later shapes cover earlier ones, so the order of the drawing
 * calls decides what lies in front. paint runs the four groups in turn, and none of them uses a
 * document made by another.
 */
#include "tools/art_gen/reward_art.h"

#include <cmath>
#include <string>

#include "tools/art_gen/archer_art.h"
#include "tools/art_gen/bow_style.h"
#include "tools/art_gen/equipment_art.h"
#include "tools/art_gen/outfit_style.h"
#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"
#include "tools/art_gen/ui_shapes.h"

namespace fw::tools {

namespace {

constexpr double kUi = ArtWriter::kInterfacePixelsPerUnit;
constexpr double kO = UiShapes::kOutline;

// Puts the pivot at the canvas centre, in pixels; the hand and the wing call the writer themselves
// because their pivots lie elsewhere.
void save(ArtContext& c, const std::string& path, const SvgDocument& svg) {
    c.writer.save(path, svg, svg.width() / 2.0, svg.height() / 2.0, kUi);
}

struct ChestLook {
    const char* name;
    const char* body;
    const char* band;
    const char* gem;
};

// Both states share the body, straps and lock. Open draws glow, rays, lid and loot before the
// body, whose front hides what reaches below y 80; closed draws its lid after the body, to overlap
// the top edge.
void chest(ArtContext& c, const ChestLook& look, bool open) {
    SvgDocument svg(200, 180);
    const std::string ink = c.ink(), body = c(look.body), band = c(look.band);
    if (open) {
        const std::string glow =
            svg.radialGradient(0.5, 0.6, 0.5, {{0, c("fx_spark"), 0.95}, {1, c("fx_spark"), 0}});
        svg.ellipse(100, 80, 96, 80, Paint::solid(glow));
        // Five rays fan out from behind the chest: the top edge runs from x 2 to 22 for i = -2 and
        // from 178 to 198 for i = 2, so they spread over the 200 px width without leaving it.
        for (int i = -2; i <= 2; ++i)
            svg.polygon({{100 + i * 22.0, 80}, {100 + i * 44.0 - 10, 0}, {100 + i * 44.0 + 10, 0}},
                        Paint::solid(c("fx_spark"), 0.55));
        // The lid thrown back, seen from below.
        svg.path(PathBuilder().moveTo(24, 78).lineTo(40, 22).lineTo(160, 22).lineTo(176, 78).close().str(),
                 Paint::outlined(c.dark(body, 0.35), ink, kO));
        svg.rect(36, 30, 128, 10, 3, Paint::solid(c.dark(body, 0.5)));
        for (double x : {46.0, 142.0}) svg.rect(x, 22, 14, 56, 2, Paint::outlined(band, ink, 3));
        UiShapes::coin(c, svg, 78, 78, 34);
        UiShapes::gem(c, svg, 112, 72, 34);
        UiShapes::coin(c, svg, 132, 82, 28);
    }
    svg.rect(20, 80, 160, 92, 12, Paint::outlined(body, ink, kO));
    svg.rect(26, 86, 148, 14, 6, Paint::solid(c.light(body, 0.3)));
    svg.rect(20, 150, 160, 22, 10, Paint::solid(c.dark(body, 0.3)));
    // Strokes the outline again, since the dark strip along the bottom shares the body's edges and
    // covers the inner half of the first stroke.
    svg.rect(20, 80, 160, 92, 12, Paint::line(ink, kO));
    if (!open) {
        // The lid reaches down to y 86, 6 px below the body's top, so no gap shows; the band
        // across y 78 to 92 then hides the seam.
        svg.path(PathBuilder()
                     .moveTo(20, 86)
                     .lineTo(20, 60)
                     .cubicTo(20, 20, 180, 20, 180, 60)
                     .lineTo(180, 86)
                     .close()
                     .str(),
                 Paint::outlined(body, ink, kO));
        svg.path(PathBuilder().moveTo(34, 58).cubicTo(40, 34, 160, 34, 166, 58).str(),
                 Paint::line(c.light(body, 0.35), 6));
        svg.rect(16, 78, 168, 14, 4, Paint::outlined(band, ink, kO));
    }
    // Both strap lengths end at the body's bottom edge: 80 + 92 and 30 + 142 are both 172. The
    // closed chest's straps start higher to run over the lid.
    for (double x : {44.0, 142.0})
        svg.rect(x, open ? 80 : 30, 14, open ? 92 : 142, 2, Paint::outlined(band, ink, 3));
    svg.rect(86, 92, 28, 32, 6, Paint::outlined(band, ink, kO));
    Shapes::glossyBall(svg, 100, 106, 7, c(look.gem), c("white"), ink, 2.5);
    save(c, std::string("Sprites/UI/Chest/") + look.name + (open ? "_open" : "_closed"), svg);
}

}  // namespace

void RewardArt::paintChests(ArtContext& c) {
    const ChestLook looks[] = {{"common", "wood", "metal_iron", "gem_emerald"},
                               {"rare", "cloth_blue", "metal_silver", "gem_sapphire"},
                               {"legend", "cloth_purple", "metal_gold", "gem_ruby"}};
    for (const ChestLook& l : looks) {
        chest(c, l, false);
        chest(c, l, true);
    }
}

void RewardArt::paintSpin(ArtContext& c) {
    {
        SvgDocument tile(140, 140);
        tile.rect(3, 3, 134, 134, 18, Paint::outlined(c("ui_panel_edge"), c.ink(), kO));
        const std::string face = tile.linearGradient(0, 0, 0, 1, {{0, c("cream")}, {1, c("ui_panel")}});
        tile.rect(11, 11, 118, 118, 12, Paint::solid(face));
        save(c, "Sprites/UI/Spin/tile", tile);
        // The highlight is 24 px wider than the tile and both have centred pivots, so laid on the
        // same point it stands out by 12 px on each side.
        SvgDocument focus(164, 164);
        // The middle stays almost clear so the tile shows: with a radius of half of 164 px, the
        // glow starts about 57 px from the centre, peaks near 71 px and fades out at 82 px.
        const std::string glow = focus.radialGradient(
            0.5, 0.5, 0.5, {{0.7, c("fx_spark"), 0}, {0.86, c("fx_spark"), 0.9}, {1, c("fx_spark"), 0}});
        focus.rect(0, 0, 164, 164, 30, Paint::solid(glow));
        focus.rect(8, 8, 148, 148, 22, Paint::line(c("ui_gold"), 7));
        focus.rect(8, 8, 148, 148, 22, Paint::line(c("white"), 2.5));
        save(c, "Sprites/UI/Spin/highlight", focus);
    }
    // Prize icons in the order of the prize kinds: gold, gem, energy, mana, ring, armor, bow.
    auto prize = [&](int index, auto draw) {
        // The index becomes the file suffix, so the calls below may change places but must keep
        // their numbers.
        SvgDocument svg(100, 100);
        draw(svg);
        save(c, "Sprites/UI/Spin/icon_" + std::to_string(index), svg);
    };
    prize(0, [&](SvgDocument& s) {
        UiShapes::coin(c, s, 34, 64, 44);
        UiShapes::coin(c, s, 66, 64, 44);
        UiShapes::coin(c, s, 50, 40, 48);
    });
    prize(1, [&](SvgDocument& s) {
        UiShapes::gem(c, s, 30, 60, 40);
        UiShapes::gem(c, s, 70, 60, 40);
        UiShapes::gem(c, s, 50, 44, 50);
    });
    prize(2, [&](SvgDocument& s) { UiShapes::bolt(c, s, 50, 50, 90); });
    prize(3, [&](SvgDocument& s) { UiShapes::bottle(c, s, 50, 50, 90); });
    prize(4, [&](SvgDocument& s) {
        s.beginGroup("scale(0.78)");
        EquipmentArt::drawRing(c, s, 4);
        s.endGroup();
    });
    prize(5, [&](SvgDocument& s) { ArcherArt::paintCuirass(c, s, outfitStyles()[5], 50, 54, 1.15); });
    prize(6, [&](SvgDocument& s) {
        // SVG applies these from right to left: the point (35, 64) moves to the origin, is scaled
        // and turned there, then lands on the canvas centre. The string, 114 units long, becomes
        // 85.5 px and fits the icon.
        s.beginGroup(Shapes::translate(50, 50) + " rotate(40) scale(0.75) " + Shapes::translate(-35, -64));
        s.line(EquipmentArt::kTipX, 7, EquipmentArt::kTipX, 121, Paint::line(c("cream"), 2));
        EquipmentArt::drawBow(c, s, bowStyles()[5]);
        s.endGroup();
    });
}

void RewardArt::paintWorldMap(ArtContext& c) {
    const std::pair<const char*, const char*> states[] = {
        {"stage_locked", "ui_grey"}, {"stage_open", "ui_blue"}, {"stage_current", "ui_gold"}};
    for (const auto& [name, colour] : states) {
        SvgDocument svg(110, 110);
        const std::string base = c(colour);
        svg.ellipse(55, 96, 40, 10, Paint::solid(c("shadow"), 0.35));
        // The dark disc is larger and 4 px lower than the face, so about 2 px of it shows at the
        // top (12 - 10) and 10 px at the bottom (98 - 88), like a raised button.
        svg.circle(55, 54, 44, Paint::outlined(c.dark(base, 0.35), c.ink(), kO));
        const std::string face = svg.radialGradient(0.45, 0.35, 0.65, {{0, c.light(base, 0.45)}, {1, base}});
        svg.circle(55, 50, 38, Paint::solid(face));
        svg.circle(55, 50, 38, Paint::line(c("white"), 3, 0.6));
        // name is a char pointer, so it is wrapped in a string to compare text and not addresses.
        // stage_open takes neither branch and keeps a plain face.
        if (std::string(name) == "stage_locked") {
            // The arc's ends are 24 px apart, twice its radius, so it is a half circle, and the
            // sweep flag takes it over the top to y 28. The lock body, drawn next, covers the
            // lower ends of the shackle.
            UiShapes::glyphLine(c, svg,
                                PathBuilder()
                                    .moveTo(43, 48)
                                    .lineTo(43, 40)
                                    .arcTo(12, 12, 0, false, true, 67, 40)
                                    .lineTo(67, 48)
                                    .str(),
                                5);
            svg.rect(35, 46, 40, 28, 6, Paint::outlined(c("ui_gold"), c.ink(), 4));
            svg.rect(53, 54, 4, 10, 2, Paint::solid(c.ink()));
        } else if (std::string(name) == "stage_current") {
            svg.polygon(Shapes::star(55, 4, 10, 4, 5), Paint::outlined(c("white"), c.ink(), 2.5));
        }
        save(c, std::string("Sprites/UI/WorldMap/") + name, svg);
    }
    SvgDocument focus(150, 150);
    // The glow peaks about 55 px from the centre (0.75 of 74), outside a stage button's 44 px
    // disc, so it rings the button when both are placed on the same point.
    const std::string glow = focus.radialGradient(
        0.5, 0.5, 0.5, {{0.55, c("fx_spark"), 0}, {0.75, c("fx_spark"), 0.85}, {1, c("fx_spark"), 0}});
    focus.circle(75, 75, 74, Paint::solid(glow));
    save(c, "Sprites/UI/WorldMap/focus", focus);
    SvgDocument dot(24, 24);
    dot.circle(12, 12, 7, Paint::outlined(c("cream"), c.ink(), 3));
    save(c, "Sprites/UI/WorldMap/path_dot", dot);
}

void RewardArt::paintOddments(ArtContext& c) {
    {
        SvgDocument back(200, 200);
        back.circle(100, 100, 94, Paint::outlined(c("ui_dark"), c.ink(), kO));
        back.circle(100, 100, 80, Paint::solid(c.light(c("ui_dark"), 0.1)));
        // Angles run clockwise from twelve o'clock because x takes the sine and y, which points
        // down, subtracts the cosine; i = 3 gives the tick from (168, 100) to (178, 100). Quarter
        // ticks are twice as thick.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            back.line(100 + 68 * std::sin(a), 100 - 68 * std::cos(a), 100 + 78 * std::sin(a),
                      100 - 78 * std::cos(a), Paint::line(c("cream"), i % 3 ? 3 : 6));
        }
        back.rect(90, 0, 20, 14, 4, Paint::outlined(c("ui_gold"), c.ink(), 3));
        save(c, "Sprites/UI/SecondChance/clock_back", back);
        SvgDocument fill(200, 200);
        fill.circle(100, 100, 66, Paint::solid(c("ui_orange")));
        fill.circle(100, 100, 66, Paint::line(c.light(c("ui_orange"), 0.4), 4));
        save(c, "Sprites/UI/SecondChance/clock_fill", fill);
    }
    {
        // A gloved hand pointing up-left, its tip at the top-left of the picture; the picture is wide
        // enough for the turned cuff.
        SvgDocument hand(128, 130);
        hand.beginGroup(Shapes::rotate(-25, 55, 65));
        const std::string glove = c("white");
        hand.rect(40, 8, 20, 62, 10, Paint::outlined(glove, c.ink(), kO));
        for (int i = 0; i < 3; ++i)
            hand.rect(58 + i * 14, 46 - i * 2, 16, 34, 8, Paint::outlined(glove, c.ink(), kO));
        // The path is left open: SVG still fills it, but draws no ink across the side that joins
        // the hand.
        hand.path(PathBuilder().moveTo(36, 58).lineTo(24, 72).quadTo(22, 84, 34, 88).lineTo(40, 80).str(),
                  Paint::outlined(glove, c.ink(), kO));
        hand.rect(34, 62, 70, 52, 18, Paint::outlined(glove, c.ink(), kO));
        hand.rect(38, 102, 62, 22, 6, Paint::outlined(c("ui_blue"), c.ink(), kO));
        hand.endGroup();
        // The pivot sits near the fingertip, not the centre: the group turns the finger's top
        // middle (50, 8) to about (26, 15).
        c.writer.save("Sprites/UI/Tutorial/hand", hand, 30, 10, kUi);
    }
    {
        SvgDocument wing(150, 220);
        const std::string feather = c("cream"), edge = c("ui_gold");
        // Runs from the shortest feather to the longest so that the long one ends up in front: i =
        // 4 is 78 px at -76 degrees, i = 0 is 150 px at -20 degrees.
        for (int i = 4; i >= 0; --i) {
            const double len = 150 - i * 18, a = -20 - i * 14;
            wing.beginGroup(Shapes::rotate(a, 130, 190));
            wing.path(PathBuilder()
                          .moveTo(130, 190)
                          .cubicTo(120, 190 - len * 0.5, 124, 190 - len, 134, 190 - len)
                          .cubicTo(146, 190 - len * 0.6, 146, 190 - len * 0.3, 140, 190)
                          .close()
                          .str(),
                      Paint::outlined(i % 2 ? c.dark(feather, 0.08) : feather, c.ink(), kO));
            wing.path(PathBuilder().moveTo(134, 188).quadTo(130, 190 - len * 0.5, 134, 194 - len).str(),
                      Paint::line(edge, 2.5));
            wing.endGroup();
        }
        // Covers the point where the feathers meet; the pivot is put on its centre.
        wing.circle(134, 192, 14, Paint::outlined(edge, c.ink(), kO));
        c.writer.save("Sprites/UI/Menu/wing", wing, 134, 192, kUi);
    }
    {
        SvgDocument emblem(300, 220);
        // The two arrows cross at the canvas centre and come first, so the shield hides the
        // crossing.
        for (double a : {-35.0, 35.0}) {
            emblem.beginGroup(Shapes::rotate(a, 150, 110));
            // A line has no area to outline, so a wider ink line underneath leaves 3 px of ink on
            // both sides of the wood.
            emblem.line(150, 8, 150, 214, Paint::line(c.ink(), 12));
            emblem.line(150, 8, 150, 214, Paint::line(c("wood_light"), 6));
            emblem.polygon({{138, 26}, {150, 0}, {162, 26}}, Paint::outlined(c("metal_steel"), c.ink(), 3.5));
            emblem.polygon({{150, 190}, {138, 214}, {138, 196}}, Paint::outlined(c("ui_red"), c.ink(), 3));
            emblem.polygon({{150, 190}, {162, 214}, {162, 196}}, Paint::outlined(c("ui_red"), c.ink(), 3));
            emblem.endGroup();
        }
        emblem.path(PathBuilder()
                        .moveTo(150, 40)
                        .lineTo(206, 62)
                        .cubicTo(206, 124, 186, 160, 150, 184)
                        .cubicTo(114, 160, 94, 124, 94, 62)
                        .close()
                        .str(),
                    Paint::outlined(c("ui_blue"), c.ink(), kO + 1));
        emblem.path(PathBuilder()
                        .moveTo(150, 52)
                        .lineTo(194, 70)
                        .cubicTo(194, 120, 178, 150, 150, 170)
                        .cubicTo(122, 150, 106, 120, 106, 70)
                        .close()
                        .str(),
                    Paint::line(c("ui_gold"), 5));
        emblem.circle(150, 108, 30, Paint::outlined(c("cream"), c.ink(), 4));
        emblem.circle(150, 108, 19, Paint::outlined(c("ui_red"), c.ink(), 3));
        emblem.circle(150, 108, 8, Paint::outlined(c("ui_gold"), c.ink(), 3));
        save(c, "Sprites/UI/Menu/emblem", emblem);
    }
}

void RewardArt::paint(ArtContext& ctx) {
    paintChests(ctx);
    paintSpin(ctx);
    paintWorldMap(ctx);
    paintOddments(ctx);
}

}  // namespace fw::tools
