/*
 * Draws the interface sprites as small SVG documents and hands each one to the context's writer
 * under a Sprites/UI/ path. paint runs six painters in turn, and they share nothing but the
 * context, which supplies palette colours, the ink colour, light and dark shades, and the writer.
 * Within a painter, each sprite gets its own document, shapes are added from back to front, and
 * save comes last. Depth comes from layering: a darker outlined body first, then a lighter face,
 * then highlights. Colours are looked up by palette name, so a palette change recolours the
 * sprites without touching the geometry here.
 */
#include "tools/art_gen/interface_art.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"
#include "tools/art_gen/ui_shapes.h"

namespace fw::tools {

namespace {

// One scale for every sprite saved here, so sizes in different documents stay comparable: a
// 100-unit round button is drawn to the same scale as a 160-unit plate.
constexpr double kUi = ArtWriter::kInterfacePixelsPerUnit;
constexpr double kO = UiShapes::kOutline;

// Passes half the width and half the height along with the document, so a 160 by 76 button gives
// 80 and 38. Callers that leave out the border get four zeros, as the icons and round buttons do;
// panels, bars and plate buttons give widths large enough to hold their rounded ends.
void save(ArtContext& c, const std::string& path, const SvgDocument& svg,
          std::array<int, 4> border = {0, 0, 0, 0}) {
    c.writer.save(path, svg, svg.width() / 2.0, svg.height() / 2.0, kUi, border);
}

// A wooden-rimmed parchment panel over the whole document; `rim` is the wood's width.
void parchment(ArtContext& c, SvgDocument& svg, double rim, const std::string& paper) {
    // With the dialog's 160 by 160 document and a rim of 26, the wood spans 2 to 158 with corner
    // radius 34, and the paper spans 26 to 134 with radius 15.6. The wood's corner curve ends at
    // 36 and the paper's at 41.6, both inside the 52 border the caller passes. A wider rim needs a
    // wider border.
    const double w = svg.width(), h = svg.height();
    svg.rect(2, 2, w - 4, h - 4, rim + 8, Paint::outlined(c("ui_panel_edge"), c.ink(), kO));
    svg.rect(6, 6, w - 12, rim, rim * 0.5, Paint::solid(c.light(c("ui_panel_edge"), 0.25)));
    svg.rect(rim, rim, w - 2 * rim, h - 2 * rim, rim * 0.6,
             Paint::outlined(paper, c.dark(c("ui_panel_edge"), 0.3), 3));
    // A faint white band over the top 22 percent of the paper, inset by 6 so that it stays clear
    // of the paper's outline.
    svg.rect(rim + 6, rim + 6, w - 2 * rim - 12, (h - 2 * rim) * 0.22, rim * 0.4,
             Paint::solid(c("white"), 0.25));
    // One stud per corner, set slightly past the middle of the rim. For a rim of 26 the centres
    // lie at 14.3 and 145.7 with radius 5.72, so the studs stay on the wood and off the paper.
    for (double x : {rim * 0.55, w - rim * 0.55})
        for (double y : {rim * 0.55, h - rim * 0.55})
            Shapes::glossyBall(svg, x, y, rim * 0.22, c("ui_gold"), c("white"), c.ink(), 2);
}

}  // namespace

void InterfaceArt::paintPanels(ArtContext& c) {
    {
        SvgDocument svg(160, 160);
        parchment(c, svg, 26, c("ui_panel"));
        save(c, "Sprites/UI/Panel/dialog", svg, {52, 52, 52, 52});
    }
    {
        SvgDocument svg(96, 96);
        svg.rect(2, 2, 92, 92, 18,
                 Paint::outlined(c.dark(c("ui_panel"), 0.12), c.dark(c("ui_panel_edge"), 0.2), 3));
        // The strip along the top is darker than the field, the reverse of the light strips on
        // raised pieces, which makes this panel look sunken.
        svg.rect(6, 6, 84, 10, 5, Paint::solid(c.dark(c("ui_panel"), 0.22)));
        save(c, "Sprites/UI/Panel/inset", svg, {28, 28, 28, 28});
    }
    {
        // Title ribbon: a banner whose tails fold behind it.
        for (const auto& [name, colour] :
             {std::pair{"ribbon_gold", "ui_gold"}, std::pair{"ribbon_red", "ui_red"},
              std::pair{"ribbon_grey", "ui_grey"}}) {
            // The pairs hold string literals of different lengths; std::pair deduces const char*
            // for them, which gives the three entries the one type a braced range needs.
            SvgDocument svg(240, 84);
            const std::string base = c(colour);
            // Side mirrors one tail about x = 120. The right tail starts at 220, reaches 238 and
            // is notched back to 228; the left one starts at 20, reaches 2 and is notched to 12.
            for (double side : {-1.0, 1.0}) {
                const double x = 120 + side * 100;
                svg.polygon({{x, 22}, {x + side * 18, 22}, {x + side * 8, 44}, {x + side * 18, 68}, {x, 68}},
                            Paint::outlined(c.dark(base, 0.35), c.ink(), kO));
            }
            // Drawn after the tails, so the plate, which starts at 18 and is 204 wide, covers
            // their straight inner edges at 20 and 220 and they seem to come from behind it.
            UiShapes::plate(c, svg, 18, 6, 204, 62, 10, base);
            save(c, std::string("Sprites/UI/Panel/") + name, svg, {40, 24, 40, 24});
        }
    }
    {
        // The frame of full-screen dialogs: a header bar, a footer bar, two side pillars, a backdrop.
        SvgDocument top(200, 110);
        top.rect(2, 2, 196, 86, 12, Paint::outlined(c("ui_panel_edge"), c.ink(), kO));
        top.rect(8, 8, 184, 20, 8, Paint::solid(c.light(c("ui_panel_edge"), 0.25)));
        // The gold strip overlaps the header's lower edge at 88, and the pendant below starts at
        // 92, inside the strip's end at 94. Both overlaps avoid gaps, so move these shapes
        // together.
        top.rect(2, 78, 196, 16, 4, Paint::outlined(c("ui_gold"), c.ink(), kO));
        top.path(PathBuilder().moveTo(70, 92).lineTo(100, 108).lineTo(130, 92).close().str(),
                 Paint::outlined(c("ui_gold"), c.ink(), kO));
        save(c, "Sprites/UI/Frame/top", top, {80, 40, 80, 30});
        SvgDocument bottom(200, 64);
        bottom.rect(2, 14, 196, 48, 12, Paint::outlined(c("ui_panel_edge"), c.ink(), kO));
        // Painted after the footer body and overlapping its top, from 14 to 20, so the gold hides
        // the upper rounded corners.
        bottom.rect(2, 6, 196, 14, 4, Paint::outlined(c("ui_gold"), c.ink(), kO));
        save(c, "Sprites/UI/Frame/bottom", bottom, {60, 24, 60, 28});
        for (const auto& [name, flip] : {std::pair{"left", false}, std::pair{"right", true}}) {
            SvgDocument side(56, 200);
            // Both pillars use the same shapes. The flip maps x to 56 - x, so the gold strip at 36
            // to 52 lands at 4 to 20, on the opposite edge. The 56 has to equal the document's
            // width, or the mirrored pillar shifts out of its frame.
            side.beginGroup(flip ? "translate(56 0) scale(-1 1)" : "");
            side.rect(2, 2, 40, 196, 10, Paint::outlined(c("ui_panel_edge"), c.ink(), kO));
            side.rect(8, 8, 10, 184, 5, Paint::solid(c.light(c("ui_panel_edge"), 0.25)));
            side.rect(36, 2, 16, 196, 4, Paint::outlined(c("ui_gold"), c.ink(), kO));
            side.endGroup();
            save(c, std::string("Sprites/UI/Frame/") + name, side, {20, 40, 20, 40});
        }
        SvgDocument back(128, 128);
        // Runs from top to bottom, from a slightly lightened tone to the plain dark one. The
        // gradient is made on the same document that uses it.
        const std::string g =
            back.linearGradient(0, 0, 0, 1, {{0, c.light(c("ui_dark"), 0.12)}, {1, c("ui_dark")}});
        back.rect(0, 0, 128, 128, 24, Paint::solid(g));
        save(c, "Sprites/UI/Frame/backdrop", back, {32, 32, 32, 32});
    }
    {
        SvgDocument svg(120, 64);
        // A radius of 30 on a height of 60 turns the short sides into half circles.
        svg.rect(2, 2, 116, 60, 30, Paint::outlined(c("ui_dark"), c.dark(c("ui_dark"), 0.4), 3));
        svg.beginGroup("", 0.9);
        svg.rect(8, 8, 104, 14, 7, Paint::solid(c.light(c("ui_dark"), 0.15)));
        svg.endGroup();
        save(c, "Sprites/UI/Toast/back", svg, {30, 30, 30, 30});
    }
    {
        SvgDocument svg(64, 64);
        svg.rect(0, 0, 64, 64, 0, Paint::solid(c("ui_dark"), 0.88));
        save(c, "Sprites/UI/Loading/overlay", svg, {8, 8, 8, 8});
        SvgDocument spin(128, 128);
        for (int i = 0; i < 8; ++i) {
            // Sine for x and minus cosine for y start the ring at the top and run clockwise in 45
            // degree steps. Ball 2, for example, sits at (108, 64).
            const double a = i * M_PI / 4;
            spin.circle(64 + 44 * std::sin(a), 64 - 44 * std::cos(a), 8 + i * 0.8,
                        Paint::outlined(c("ui_gold"), c.ink(), 3));
            // A dark disc of the same size dims each ball, with opacity falling from 0.8 at ball 0
            // to 0.1 at ball 7, while the radius grows from 8 to 13.6. Together they give a trail
            // that brightens clockwise. More balls would need a smaller step, since the opacity
            // reaches 0 at i = 8.
            spin.circle(64 + 44 * std::sin(a), 64 - 44 * std::cos(a), 8 + i * 0.8,
                        Paint::solid(c("ui_dark"), 0.8 - i * 0.1));
        }
        save(c, "Sprites/UI/Loading/spinner", spin);
    }
}

void InterfaceArt::paintControls(ArtContext& c) {
    const std::pair<const char*, const char*> colours[] = {
        {"green", "ui_green"},   {"blue", "ui_blue"}, {"orange", "ui_orange"}, {"red", "ui_red"},
        {"purple", "ui_purple"}, {"grey", "ui_grey"}, {"gold", "ui_gold"}};
    // Each colour yields two sprites, a plate and a round button with the prefix round_, so a new
    // entry in the table adds both.
    for (const auto& [name, colour] : colours) {
        SvgDocument svg(160, 76);
        UiShapes::plate(c, svg, 0, 0, 160, 76, 22, c(colour));
        save(c, std::string("Sprites/UI/Button/") + name, svg, {34, 34, 34, 34});
        SvgDocument round(100, 100);
        round.circle(50, 52, 46, Paint::outlined(c.dark(c(colour), 0.35), c.ink(), kO));
        const std::string face =
            round.linearGradient(0, 0, 0, 1, {{0, c.light(c(colour), 0.3)}, {1, c(colour)}});
        // The face is smaller and sits 5 higher than the body. About 1 unit of body shows above it
        // and 11 below, which reads as the button's thickness.
        round.circle(50, 47, 40, Paint::solid(face));
        round.ellipse(50, 24, 24, 9, Paint::solid(c("white"), 0.35));
        save(c, std::string("Sprites/UI/Button/round_") + name, round);
    }
    {
        SvgDocument pause(100, 100);
        // Same body and face circles as the round buttons, so this one matches them in size and
        // depth, but with a flat face and no gloss.
        pause.circle(50, 52, 46, Paint::outlined(c.dark(c("ui_blue"), 0.35), c.ink(), kO));
        pause.circle(50, 47, 40, Paint::solid(c("ui_blue")));
        for (double x : {36.0, 56.0}) pause.rect(x, 28, 10, 38, 4, Paint::outlined(c("white"), c.ink(), 4));
        save(c, "Sprites/UI/Button/pause", pause);
    }
    {
        SvgDocument back(120, 28);
        back.rect(2, 2, 116, 24, 12, Paint::outlined(c("ui_dark"), c.ink(), 3));
        // The lighter strip lies in the lower half, unlike on raised pieces, so the track looks
        // like a groove.
        back.rect(6, 15, 108, 7, 3.5, Paint::solid(c.light(c("ui_dark"), 0.12)));
        save(c, "Sprites/UI/Slider/back", back, {14, 12, 14, 12});
        for (const auto& [name, colour] :
             {std::pair{"fill_green", "ui_green"}, std::pair{"fill_red", "ui_red"},
              std::pair{"fill_blue", "ui_mana"}, std::pair{"fill_gold", "ui_gold"}}) {
            SvgDocument fill(120, 28);
            const std::string g =
                fill.linearGradient(0, 0, 0, 1, {{0, c.light(c(colour), 0.35)}, {1, c(colour)}});
            // The fill shares the track's document size and border and is inset 3 units from the
            // track on each side, so the two line up when laid over each other. The track's round
            // end stops at 2 + 12 = 14 and the fill's at 5 + 9 = 14, which is the border's width
            // at the sides. Change the sizes, radii and border together.
            fill.rect(5, 5, 110, 18, 9, Paint::solid(g));
            fill.rect(10, 7, 100, 5, 2.5, Paint::solid(c("white"), 0.45));
            save(c, std::string("Sprites/UI/Slider/") + name, fill, {14, 12, 14, 12});
        }
        SvgDocument handle(44, 44);
        Shapes::glossyBall(handle, 22, 22, 18, c("ui_gold"), c("white"), c.ink(), kO);
        save(c, "Sprites/UI/Slider/handle", handle);
    }
    {
        SvgDocument bar(140, 56);
        // The round ends have radius 24 and stop at x = 26, inside the side border of 28.
        bar.rect(2, 4, 136, 48, 24, Paint::outlined(c("ui_dark"), c.ink(), 3));
        bar.rect(10, 8, 120, 10, 5, Paint::solid(c.light(c("ui_dark"), 0.15)));
        save(c, "Sprites/UI/Balance/back", bar, {28, 20, 28, 20});
    }
    for (const bool on : {true, false}) {
        SvgDocument svg(130, 64);
        const std::string track = on ? c("ui_green") : c("ui_grey");
        svg.rect(2, 6, 126, 52, 26, Paint::outlined(c.dark(track, 0.25), c.ink(), kO));
        svg.rect(8, 10, 114, 16, 8, Paint::solid(c.light(track, 0.3), 0.7));
        // The two knob positions mirror each other about the middle, as 97 + 33 = 130, the width.
        // With radius 22 the knob covers 75 to 119 when on and 11 to 55 when off, leaving the
        // other half free for the mark.
        const double x = on ? 97 : 33;
        Shapes::glossyBall(svg, x, 32, 22, c("white"), c("white"), c.ink(), kO);
        svg.circle(x, 32, 15, Paint::solid(c.dark(c("white"), on ? 0.05 : 0.12)));
        // The tick spans 24 to 50, left of the knob, and the cross spans 84 to 104, right of it.
        // The state therefore shows by shape as well as by colour.
        if (on)
            svg.path(PathBuilder().moveTo(24, 32).lineTo(34, 42).lineTo(50, 22).str(),
                     Paint::line(c("white"), 6));
        else
            svg.path(PathBuilder().moveTo(84, 22).lineTo(104, 42).moveTo(104, 22).lineTo(84, 42).str(),
                     Paint::line(c("white"), 6));
        save(c, std::string("Sprites/UI/Settings/switch_") + (on ? "on" : "off"), svg);
    }
    {
        SvgDocument badge(40, 40);
        badge.circle(20, 20, 16, Paint::outlined(c("ui_red"), c("white"), 3));
        // The bar ends at 23 and the dot starts at 25.7, which leaves a visible gap in the
        // exclamation mark at this small size.
        badge.rect(17.5, 9, 5, 14, 2.5, Paint::solid(c("white")));
        badge.circle(20, 28.5, 2.8, Paint::solid(c("white")));
        save(c, "Sprites/UI/Badge/dot", badge);
    }
}

void InterfaceArt::paintRanks(ArtContext& c) {
    // The position in this list becomes the number in the file name, from tile_0 to tile_3, and
    // also the count of pips, so reordering it changes both.
    const char* tiers[4] = {"tier_common", "tier_rare", "tier_epic", "tier_legend"};
    for (int t = 0; t < 4; ++t) {
        SvgDocument svg(140, 140);
        const std::string base = c(tiers[t]);
        svg.rect(3, 3, 134, 134, 20, Paint::outlined(c.dark(base, 0.4), c.ink(), kO));
        const std::string face = svg.radialGradient(0.5, 0.4, 0.6, {{0, c.light(base, 0.45)}, {1, base}});
        svg.rect(10, 10, 120, 120, 14, Paint::solid(face));
        svg.rect(10, 10, 120, 120, 14, Paint::line(c.light(base, 0.6), 2.5));
        // Draws t small four-pointed stars: none on tile_0, and three at x = 24, 38 and 52 on
        // tile_3.
        for (int i = 0; i < t; ++i)
            svg.polygon(Shapes::star(24 + i * 14, 122, 5, 2, 4), Paint::solid(c("white"), 0.8));
        save(c, "Sprites/UI/Tiers/tile_" + std::to_string(t), svg);
    }
    for (const auto& [name, tier] :
         {std::pair{"glow_epic", "tier_epic"}, std::pair{"glow_legend", "tier_legend"}}) {
        SvgDocument svg(220, 220);
        // Opacity falls from 0.9 at the centre to 0.5 at 0.6 of the radius and 0 at the rim, so
        // the glow has no hard edge. The last stop keeps the tier's colour and changes only the
        // opacity, so the fade does not drift to another hue.
        const std::string g = svg.radialGradient(
            0.5, 0.5, 0.5, {{0, c.light(c(tier), 0.5), 0.9}, {0.6, c(tier), 0.5}, {1, c(tier), 0}});
        // The twelve-pointed star goes under the glow and shows through its fading outer part as
        // rays. Its points and the circle both reach 108 of the 110 available.
        svg.polygon(Shapes::star(110, 110, 108, 50, 12), Paint::solid(c(tier), 0.35));
        svg.circle(110, 110, 108, Paint::solid(g));
        save(c, std::string("Sprites/UI/Tiers/") + name, svg);
    }
    for (const bool lit : {true, false}) {
        SvgDocument svg(64, 64);
        const std::string base = lit ? c("ui_gold") : c("cloth_black");
        // The back star is larger and 2 units lower than the front one, giving a thicker lower
        // edge. Lit and unlit use the same geometry, so swapping one for the other does not move
        // the shape.
        svg.polygon(Shapes::star(32, 34, 29, 13, 5), Paint::outlined(c.dark(base, 0.3), c.ink(), kO));
        svg.polygon(Shapes::star(32, 32, 23, 10, 5), Paint::solid(lit ? c.light(base, 0.2) : base));
        if (lit) svg.polygon(Shapes::star(26, 24, 6, 2, 4), Paint::solid(c("white")));
        save(c, std::string("Sprites/UI/Star/") + (lit ? "on" : "off"), svg);
    }
}

void InterfaceArt::paintGlyphs(ArtContext& c) {
    // Creates the 80 by 80 document, lets draw fill it, then saves it. The drawers capture by
    // reference, which holds because each is called before icon returns.
    auto icon = [&](const std::string& name, auto draw) {
        SvgDocument svg(80, 80);
        draw(svg);
        save(c, "Sprites/UI/Icons/" + name, svg);
    };
    icon("home", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(10, 40)
                            .lineTo(40, 12)
                            .lineTo(70, 40)
                            .lineTo(62, 40)
                            .lineTo(62, 68)
                            .lineTo(18, 68)
                            .lineTo(18, 40)
                            .close()
                            .str());
        // The door ends at y = 68, exactly on the base of the walls.
        s.rect(33, 46, 14, 22, 3, Paint::solid(c("ui_blue")));
    });
    icon("replay", [&](SvgDocument& s) {
        // The large-arc flag is what makes this a ring: the end points are only about 18 units
        // apart, and the arc of radius 23 goes the long way round, over the top and left side.
        // With the flag off, only a short stub would remain. The arrowhead below covers the arc's
        // start at (60, 30).
        UiShapes::glyphLine(c, s, PathBuilder().moveTo(60, 30).arcTo(23, 23, 0, true, 0, 61, 48).str(), 8);
        UiShapes::glyph(c, s, PathBuilder().moveTo(50, 26).lineTo(68, 14).lineTo(70, 36).close().str(), 4);
    });
    icon("next", [&](SvgDocument& s) {
        UiShapes::glyph(c, s, PathBuilder().moveTo(16, 16).lineTo(44, 40).lineTo(16, 64).close().str());
        // Starts at 40 while the first triangle's tip reaches 44, so the second overlaps the first
        // and its outline separates them.
        UiShapes::glyph(c, s, PathBuilder().moveTo(40, 16).lineTo(68, 40).lineTo(40, 64).close().str());
    });
    icon("play", [&](SvgDocument& s) {
        UiShapes::glyph(c, s, PathBuilder().moveTo(24, 14).lineTo(66, 40).lineTo(24, 66).close().str());
    });
    icon("back", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(12, 40)
                            .lineTo(38, 16)
                            .lineTo(38, 30)
                            .lineTo(68, 30)
                            .lineTo(68, 50)
                            .lineTo(38, 50)
                            .lineTo(38, 64)
                            .close()
                            .str());
    });
    icon("settings", [&](SvgDocument& s) {
        // Eight points are 45 degrees apart, so 22.5 turns the cog by half a step and puts gaps
        // where points would otherwise be. The close radii, 32 and 25, make the points read as
        // blunt teeth.
        s.polygon(Shapes::star(40, 40, 32, 25, 8, 22.5), Paint::outlined(c("white"), c.ink(), 5));
        s.circle(40, 40, 11, Paint::outlined(c("ui_blue"), c.ink(), 4));
    });
    icon("shop", [&](SvgDocument& s) {
        // The handle comes first so that the bag, whose top edge is at y = 30, covers its lower
        // ends. The arc joins x = 28 to x = 52 with radius 12, half that distance, which makes it
        // an exact half circle.
        UiShapes::glyphLine(c, s,
                            PathBuilder()
                                .moveTo(28, 30)
                                .lineTo(28, 22)
                                .arcTo(12, 12, 0, false, 1, 52, 22)
                                .lineTo(52, 30)
                                .str(),
                            5);
        UiShapes::glyph(
            c, s, PathBuilder().moveTo(14, 30).lineTo(66, 30).lineTo(62, 70).lineTo(18, 70).close().str());
        s.circle(40, 50, 7, Paint::outlined(c("ui_gold"), c.ink(), 3));
    });
    icon("equipment", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(40, 10)
                            .lineTo(66, 20)
                            .cubicTo(66, 46, 56, 62, 40, 72)
                            .cubicTo(24, 62, 14, 46, 14, 20)
                            .close()
                            .str());
        // Fills only the right half, from the centre line at x = 40 outwards, inset from the
        // outline so that a pale edge remains.
        s.path(PathBuilder().moveTo(40, 18).lineTo(58, 25).cubicTo(58, 44, 51, 56, 40, 63).close().str(),
               Paint::solid(c("ui_blue")));
    });
    icon("tower", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(16, 12)
                            .lineTo(26, 12)
                            .lineTo(26, 20)
                            .lineTo(35, 20)
                            .lineTo(35, 12)
                            .lineTo(45, 12)
                            .lineTo(45, 20)
                            .lineTo(54, 20)
                            .lineTo(54, 12)
                            .lineTo(64, 12)
                            .lineTo(64, 32)
                            .lineTo(58, 32)
                            .lineTo(60, 70)
                            .lineTo(20, 70)
                            .lineTo(22, 32)
                            .lineTo(16, 32)
                            .close()
                            .str());
        // The door's arch spans 16 units with radius 8, a half circle that tops out at y = 48.
        s.path(PathBuilder()
                   .moveTo(32, 70)
                   .lineTo(32, 56)
                   .arcTo(8, 8, 0, false, 1, 48, 56)
                   .lineTo(48, 70)
                   .close()
                   .str(),
               Paint::solid(c("wood")));
    });
    icon("craft", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(10, 38)
                            .lineTo(64, 38)
                            .cubicTo(64, 46, 58, 50, 52, 50)
                            .lineTo(52, 60)
                            .lineTo(62, 70)
                            .lineTo(22, 70)
                            .lineTo(32, 60)
                            .lineTo(32, 50)
                            .cubicTo(20, 50, 12, 46, 10, 38)
                            .close()
                            .str());
        UiShapes::glyphLine(c, s, PathBuilder().moveTo(48, 30).lineTo(66, 10).str(), 5);
        // Drawn last, so the hammer's head hides the upper end of its handle at (66, 10).
        s.rect(50, 6, 24, 12, 3, Paint::outlined(c("white"), c.ink(), 4));
    });
    icon("map", [&](SvgDocument& s) {
        // The top edge alternates between 18 and 12 and the bottom between 68 and 62, so every
        // fold of the sheet stays 50 high and looks creased rather than cut.
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(10, 18)
                            .lineTo(30, 12)
                            .lineTo(50, 18)
                            .lineTo(70, 12)
                            .lineTo(70, 62)
                            .lineTo(50, 68)
                            .lineTo(30, 62)
                            .lineTo(10, 68)
                            .close()
                            .str());
        s.path(PathBuilder().moveTo(18, 54).quadTo(30, 30, 42, 44).quadTo(52, 54, 58, 30).str(),
               Paint::line(c("ui_red"), 3));
        // The cross is centred on (58, 30), the point where the route ends, so move both together.
        // The second moveTo lifts the pen; a lineTo there would join the two strokes.
        s.path(PathBuilder().moveTo(53, 25).lineTo(63, 35).moveTo(63, 25).lineTo(53, 35).str(),
               Paint::line(c("ui_red"), 4));
    });
    icon("close", [&](SvgDocument& s) {
        UiShapes::glyphLine(
            c, s, PathBuilder().moveTo(20, 20).lineTo(60, 60).moveTo(60, 20).lineTo(20, 60).str(), 11);
    });
    icon("plus", [&](SvgDocument& s) {
        UiShapes::glyphLine(
            c, s, PathBuilder().moveTo(40, 16).lineTo(40, 64).moveTo(16, 40).lineTo(64, 40).str(), 12);
    });
    icon("sound", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(10, 30)
                            .lineTo(24, 30)
                            .lineTo(42, 14)
                            .lineTo(42, 66)
                            .lineTo(24, 50)
                            .lineTo(10, 50)
                            .close()
                            .str());
        // A quadratic curve bows only halfway to its control point. This wave peaks at x = 56 and
        // the next at 68, which keeps them apart although the control points are at 60 and 76.
        UiShapes::glyphLine(c, s, PathBuilder().moveTo(52, 28).quadTo(60, 40, 52, 52).str(), 5);
        UiShapes::glyphLine(c, s, PathBuilder().moveTo(60, 18).quadTo(76, 40, 60, 62).str(), 5);
    });
    icon("music", [&](SvgDocument& s) {
        UiShapes::glyphLine(
            c, s, PathBuilder().moveTo(30, 58).lineTo(30, 18).lineTo(62, 12).lineTo(62, 52).str(), 6);
        // The heads come after the stems and cover their lower ends. The second head is 6 higher
        // than the first, the same slant as the beam, so both stems are 40 long.
        s.ellipse(23, 60, 10, 8, Paint::outlined(c("white"), c.ink(), 4));
        s.ellipse(55, 54, 10, 8, Paint::outlined(c("white"), c.ink(), 4));
    });
    icon("vibrate", [&](SvgDocument& s) {
        s.rect(26, 10, 28, 60, 6, Paint::outlined(c("white"), c.ink(), 5));
        s.rect(31, 17, 18, 40, 2, Paint::solid(c("ui_blue")));
        for (double side : {-1.0, 1.0}) {
            // The zigzags start 22 from the centre, at 18 and 62, and bend outwards to 12 and 68,
            // clear of the phone's body at 26 to 54.
            const double x = 40 + side * 22;
            UiShapes::glyphLine(c, s,
                                PathBuilder()
                                    .moveTo(x, 22)
                                    .lineTo(x + side * 6, 30)
                                    .lineTo(x, 38)
                                    .lineTo(x + side * 6, 46)
                                    .lineTo(x, 54)
                                    .str(),
                                3);
        }
    });
    icon("info", [&](SvgDocument& s) {
        s.circle(40, 40, 30, Paint::outlined(c("white"), c.ink(), 5));
        s.rect(35, 34, 10, 26, 3, Paint::solid(c("ui_blue")));
        s.circle(40, 24, 6, Paint::solid(c("ui_blue")));
    });
    icon("lock", [&](SvgDocument& s) {
        UiShapes::glyphLine(c, s,
                            PathBuilder()
                                .moveTo(26, 38)
                                .lineTo(26, 28)
                                .arcTo(14, 14, 0, false, 1, 54, 28)
                                .lineTo(54, 38)
                                .str(),
                            6);
        // The body starts at y = 36 and is painted over the shackle, whose ends at y = 38 are
        // thereby tucked in.
        s.rect(16, 36, 48, 36, 8, Paint::outlined(c("ui_gold"), c.ink(), 5));
        s.rect(37, 48, 6, 12, 3, Paint::solid(c.ink()));
    });
    icon("video", [&](SvgDocument& s) {
        s.rect(8, 22, 44, 36, 8, Paint::outlined(c("white"), c.ink(), 5));
        UiShapes::glyph(c, s, PathBuilder().moveTo(54, 40).lineTo(72, 26).lineTo(72, 54).close().str());
        s.path(PathBuilder().moveTo(24, 30).lineTo(38, 40).lineTo(24, 50).close().str(),
               Paint::solid(c("ui_red")));
    });
}

void InterfaceArt::paintCurrencies(ArtContext& c) {
    // The table holds plain function pointers, so a new currency's drawer must take the same
    // context, document and three doubles. The first text becomes the file name.
    const std::pair<const char*, void (*)(ArtContext&, SvgDocument&, double, double, double)> kinds[] = {
        {"gold", UiShapes::coin},
        {"gem", UiShapes::gem},
        {"energy", UiShapes::bolt},
        {"mana", UiShapes::bottle}};
    for (const auto& [name, draw] : kinds) {
        SvgDocument svg(72, 72);
        // The first two numbers are the middle of the 72 by 72 document, and 68 is slightly less
        // than its width.
        draw(c, svg, 36, 36, 68);
        save(c, std::string("Sprites/UI/Currency/") + name, svg);
    }
}

void InterfaceArt::paintSkills(ArtContext& c) {
    // Paints the shared button, then calls draw, so the symbol lies on top of the face and ring.
    // The face circle at (64, 62) is 4 higher than the body and 7 smaller, leaving 3 units of body
    // above it and 11 below.
    auto skill = [&](const std::string& name, const char* colour, auto draw) {
        SvgDocument svg(128, 128);
        svg.circle(64, 66, 58, Paint::outlined(c.dark(c(colour), 0.4), c.ink(), kO));
        const std::string face =
            svg.radialGradient(0.45, 0.35, 0.65, {{0, c.light(c(colour), 0.4)}, {1, c(colour)}});
        svg.circle(64, 62, 51, Paint::solid(face));
        svg.circle(64, 62, 51, Paint::line(c("ui_gold"), 4));
        draw(svg);
        save(c, "Sprites/UI/Skill/" + name, svg);
    };
    skill("heal", "ui_green", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(64, 96)
                            .cubicTo(30, 74, 26, 52, 36, 40)
                            .cubicTo(46, 28, 60, 34, 64, 44)
                            .cubicTo(68, 34, 82, 28, 92, 40)
                            .cubicTo(102, 52, 98, 74, 64, 96)
                            .close()
                            .str());
        // Uses the same palette name as the button behind, so the cross looks cut out of the
        // heart. Change the two together.
        s.path(PathBuilder().moveTo(64, 48).lineTo(64, 76).moveTo(50, 62).lineTo(78, 62).str(),
               Paint::line(c("ui_green"), 7));
    });
    skill("repair", "ui_orange", [&](SvgDocument& s) {
        UiShapes::glyphLine(c, s, PathBuilder().moveTo(40, 92).lineTo(80, 44).str(), 9);
        s.rect(68, 26, 32, 20, 4, Paint::outlined(c("metal_steel"), c.ink(), 4));
        UiShapes::glyphLine(c, s, PathBuilder().moveTo(88, 92).lineTo(48, 44).str(), 8);
        s.circle(44, 40, 13, Paint::outlined(c("metal_steel"), c.ink(), 4));
        // Paints the wrench's opening over the top of its round head in the button's own colour
        // name, so it reads as a notch. Giving this skill another colour means changing this line
        // too.
        s.rect(38, 26, 12, 14, 2, Paint::solid(c("ui_orange")));
    });
    skill("arrow_rain", "ui_purple", [&](SvgDocument& s) {
        for (int i = 0; i < 3; ++i) {
            // The arrows start at x = 40, 62 and 84, and the middle one hangs 12 lower. The first
            // shaft runs from (30, 30) to (46, 74), with its head around the lower end.
            const double x = 40 + i * 22, y = 30 + (i % 2) * 12;
            UiShapes::glyphLine(c, s, PathBuilder().moveTo(x - 10, y).lineTo(x + 6, y + 44).str(), 4);
            s.polygon({{x + 1, y + 40}, {x + 14, y + 52}, {x + 12, y + 34}},
                      Paint::outlined(c("white"), c.ink(), 3));
        }
    });
    skill("shield", "ui_blue", [&](SvgDocument& s) {
        UiShapes::glyph(c, s,
                        PathBuilder()
                            .moveTo(64, 26)
                            .lineTo(94, 38)
                            .cubicTo(94, 70, 82, 88, 64, 100)
                            .cubicTo(46, 88, 34, 70, 34, 38)
                            .close()
                            .str());
        s.path(PathBuilder().moveTo(64, 36).lineTo(85, 44).cubicTo(85, 68, 77, 82, 64, 90).close().str(),
               Paint::solid(c("fx_shield")));
        // Painted last and centred on x = 64, so the star lies across the line between the pale
        // and coloured halves.
        s.polygon(Shapes::star(64, 60, 11, 5, 5), Paint::solid(c("ui_gold")));
    });
    SvgDocument cooldown(128, 128);
    // Repeats the centre and radius of the face circle in skill, so the shade covers the face and
    // leaves the thick lower edge visible. If the face there moves or changes size, this must
    // follow.
    cooldown.circle(64, 62, 51, Paint::solid(c("ui_dark"), 0.7));
    save(c, "Sprites/UI/Skill/cooldown", cooldown);
}

void InterfaceArt::paint(ArtContext& ctx) {
    paintPanels(ctx);
    paintControls(ctx);
    paintRanks(ctx);
    paintGlyphs(ctx);
    paintCurrencies(ctx);
    paintSkills(ctx);
}

}  // namespace fw::tools
