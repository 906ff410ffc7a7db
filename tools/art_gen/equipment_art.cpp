/*
 * Paints the bow and arrow sprites for every bow style, records the points where the string and
 * arrow attach, then paints the armour, bow and ring icons. Styles supply palette names, which the
 * context turns into colours, and a tier, whose decorations add up: a higher tier keeps what lower
 * ones have. All bows share one frame, grip and tip position, so one set of attachment points
 * serves them all. Within each picture the call order is the layer order, with auras first and
 * gems and sparkles last.
 */
#include "tools/art_gen/equipment_art.h"

#include <string>

#include "tools/art_gen/archer_art.h"
#include "tools/art_gen/outfit_style.h"
#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"

namespace fw::tools {

namespace {

constexpr double kO = ArtContext::kOutline;
constexpr int kIcon = 128;
// Pictures 0 to 12 use style rows 1 to 13, leaving out row 0. Raising this needs another gem name
// and another row in both the bow and outfit tables.
constexpr int kPictures = 13;

// Gives the limb's centre line, stroked several times by drawBow. Each shape is mirrored about y =
// 64 and passes through x = 29 there, the grip's position; the longbow's curve gives (14 + 2 * 44
// + 14) / 4 = 29. A new shape must keep this or the grip will sit off the limb.
std::string limbPath(BowShape shape) {
    switch (shape) {
        case BowShape::Longbow:
            return PathBuilder().moveTo(14, 6).quadTo(44, 64, 14, 122).str();
        case BowShape::Recurve:
            return PathBuilder()
                .moveTo(23, 3)
                .quadTo(13, 1, 14, 8)
                .quadTo(46, 36, 29, 64)
                .quadTo(46, 92, 14, 120)
                .quadTo(13, 127, 23, 125)
                .str();
        case BowShape::Composite:
            return PathBuilder()
                .moveTo(24, 3)
                .quadTo(12, 1, 14, 8)
                .lineTo(39, 38)
                .quadTo(44, 52, 33, 58)
                .lineTo(29, 64)
                .lineTo(33, 70)
                .quadTo(44, 76, 39, 90)
                .lineTo(14, 120)
                .quadTo(12, 127, 24, 125)
                .str();
    }
    return {};
}

const char* const kGems[kPictures] = {
    "gem_ruby",    "gem_sapphire", "gem_emerald", "gem_amethyst", "gem_topaz",   "gem_aqua",  "gem_pink",
    "gem_diamond", "gem_onyx",     "gem_jade",    "gem_garnet",   "gem_citrine", "gem_cosmic"};

// Tier indexes the list directly with no check, so it must be 0 to 6.
const char* ringMetal(int tier) {
    static const char* metals[] = {"metal_bronze", "metal_bronze", "metal_rose", "metal_iron",
                                   "metal_silver", "metal_gold",   "metal_gold"};
    return metals[tier];
}

// The cut repeats every four pictures: ball, diamond, oval, hexagon. The gem argument is a colour
// already looked up, not a palette name.
void paintGem(ArtContext& c, SvgDocument& svg, int cut, double cx, double cy, double r,
              const std::string& gem) {
    const std::string ink = c.ink();
    const std::string lit = c.light(gem, 0.6);
    switch (cut % 4) {
        case 0:
            Shapes::glossyBall(svg, cx, cy, r, gem, lit, ink, kO);
            break;
        case 1:
            svg.polygon(Shapes::regular(cx, cy, r * 1.1, 4), Paint::outlined(gem, ink, kO));
            svg.polygon({{cx, cy - r * 1.1}, {cx + r * 0.5, cy}, {cx, cy + r * 0.4}, {cx - r * 0.5, cy}},
                        Paint::solid(lit, 0.7));
            break;
        case 2:
            svg.ellipse(cx, cy, r * 0.75, r * 1.05, Paint::outlined(gem, ink, kO));
            svg.ellipse(cx - r * 0.2, cy - r * 0.4, r * 0.22, r * 0.35, Paint::solid(lit, 0.85));
            break;
        default:
            svg.polygon(Shapes::regular(cx, cy, r, 6, 30), Paint::outlined(gem, ink, kO));
            svg.polygon(Shapes::regular(cx, cy, r * 0.5, 6, 30), Paint::solid(lit, 0.6));
            break;
    }
}

}  // namespace

void EquipmentArt::drawBow(ArtContext& c, SvgDocument& svg, const BowStyle& s) {
    const std::string ink = c.ink();
    const std::string& wood = c(s.wood);
    const std::string& metal = c(s.metal);
    const std::string limb = limbPath(s.shape);
    const double width = s.shape == BowShape::Longbow ? 6.0 : 7.0;
    // The aura goes down first so that the bow covers it.
    if (s.tier >= 6) {
        const std::string aura =
            svg.radialGradient(0.5, 0.5, 0.5, {{0, c(s.accent), 0.55}, {1, c(s.accent), 0}});
        svg.ellipse(kGripX, kGripY, 26, 64, Paint::solid(aura));
    }
    // The outline is a wider ink stroke under the wood, showing kO on each side.
    svg.path(limb, Paint::line(ink, width + 2 * kO));
    svg.path(limb, Paint::line(wood, width));
    // Shifting the same path slightly right puts the highlight along one side of the limb; the
    // gold trim below is shifted left so that both stay visible.
    svg.beginGroup(Shapes::translate(1.6, 0));
    svg.path(limb, Paint::line(c.light(wood, 0.4), 1.8));
    svg.endGroup();
    if (s.tier >= 5) {
        svg.beginGroup(Shapes::translate(-1.2, 0));
        svg.path(limb, Paint::line(c("metal_gold"), 1.6));
        svg.endGroup();
    }
    if (s.tier >= 3)
        for (double y : {36.0, 92.0}) svg.rect(kGripX + 3, y - 3, 12, 6, 2, Paint::outlined(metal, ink, 2));
    if (s.tier >= 2) {
        // The tips are centred at y = 7 and 121, where the string ends, so this offset must match
        // the string points recorded in paint.
        svg.circle(kTipX, kTipInset + 1, 3.8, Paint::outlined(metal, ink, 2));
        svg.circle(kTipX, kBowHeight - kTipInset - 1, 3.8, Paint::outlined(metal, ink, 2));
    }
    // The grip is drawn after the limbs to cover their middle, and its wrapping and gem go on top.
    svg.rect(kGripX - 6, kGripY - 11, 12, 22, 3, Paint::outlined(c(s.grip), ink, 2.5));
    for (double y : {-6.0, -1.0, 4.0})
        svg.line(kGripX - 5, kGripY + y, kGripX + 5, kGripY + y + 2,
                 Paint::line(c.dark(c(s.grip), 0.35), 1.5));
    if (s.tier >= 4) Shapes::glossyBall(svg, kGripX + 1, kGripY, 4.5, c(s.accent), c("white"), ink, 2);
    if (s.tier >= 6)
        for (double y : {20.0, 108.0})
            svg.polygon(Shapes::star(kGripX + 8, y, 6, 2, 4), Paint::solid(c("fx_spark")));
}

void EquipmentArt::drawArrow(ArtContext& c, SvgDocument& svg, const BowStyle& s) {
    const std::string ink = c.ink();
    const std::string& fletch = c(s.accent);
    const double cy = kArrowHeight / 2;
    if (s.tier >= 6) {
        const std::string glow =
            svg.radialGradient(0.5, 0.5, 0.5, {{0, c(s.arrowhead), 0.8}, {1, c(s.arrowhead), 0}});
        svg.ellipse(74, cy, 12, 9, Paint::solid(glow));
    }
    // The arrow points right. Its shaft ends at x = 68, exactly at the notch in the back of the
    // head, which is drawn later and covers the join.
    svg.line(8, cy, 68, cy, Paint::line(ink, 5));
    svg.line(8, cy, 68, cy, Paint::line(s.tier >= 4 ? c("wood_dark") : c("wood_light"), 2.4));
    // The two signs mirror one feather above and below the shaft. With cy = 9 they span 1.5 to
    // 16.5, leaving room for the outline in the 18 high frame.
    for (double dir : {-1.0, 1.0})
        svg.polygon({{5, cy}, {11, cy + dir * 7.5}, {24, cy + dir * 7.5}, {21, cy}},
                    Paint::outlined(fletch, ink, 2));
    svg.rect(2, cy - 2, 5, 4, 1, Paint::solid(ink));
    svg.polygon({{64, cy - 6}, {82, cy}, {64, cy + 6}, {68, cy}}, Paint::outlined(c(s.arrowhead), ink, 2));
    svg.line(67, cy - 0.5, 78, cy - 0.5, Paint::line(c.light(c(s.arrowhead), 0.6), 1.2));
}

void EquipmentArt::drawRing(ArtContext& c, SvgDocument& svg, int i) {
    // A ring takes its tier from the outfit with the same picture, not from a bow.
    const int tier = outfitStyles()[i + 1].tier;
    const std::string metal = c(ringMetal(tier));
    if (tier >= 6) {
        const std::string aura =
            svg.radialGradient(0.5, 0.5, 0.5, {{0, c(kGems[i]), 0.6}, {1, c(kGems[i]), 0}});
        svg.circle(64, 62, 60, Paint::solid(aura));
    }
    // Ink 17 wide under metal 11 wide leaves a 3 pixel outline on both the inner and outer edge of
    // the band.
    svg.ellipse(64, 80, 34, 28, Paint::line(c.ink(), 17));
    svg.ellipse(64, 80, 34, 28, Paint::line(metal, 11));
    svg.path(PathBuilder().moveTo(34, 74).quadTo(40, 56, 60, 53).str(), Paint::line(c.light(metal, 0.6), 3));
    svg.path(PathBuilder().moveTo(44, 104).quadTo(64, 112, 84, 104).str(),
             Paint::line(c.dark(metal, 0.35), 3));
    svg.path(PathBuilder().moveTo(46, 56).lineTo(82, 56).lineTo(74, 44).lineTo(54, 44).close().str(),
             Paint::outlined(metal, c.ink(), kO));
    if (tier >= 4)
        for (double x : {42.0, 86.0})
            Shapes::glossyBall(svg, x, 58, 5, c(kGems[(i + 5) % kPictures]), c("white"), c.ink(), 2);
    // The stone grows with tier, from radius 15 to 21, and is drawn over the setting so that it
    // looks held by it.
    paintGem(c, svg, i, 64, 38, 15 + tier, c(kGems[i]));
    if (tier >= 5) svg.polygon(Shapes::star(84, 22, 9, 3, 4), Paint::solid(c("fx_spark")));
}

void EquipmentArt::paint(ArtContext& ctx) {
    const auto& styles = bowStyles();
    for (size_t i = 0; i < styles.size(); ++i) {
        SvgDocument bow{int(kBowWidth), int(kBowHeight)};
        drawBow(ctx, bow, styles[i]);
        ctx.writer.save("Sprites/Bow/" + std::to_string(i), bow, kGripX, kGripY,
                        ArtWriter::kWorldPixelsPerUnit);
        SvgDocument arrow{int(kArrowLength), int(kArrowHeight)};
        drawArrow(ctx, arrow, styles[i]);
        ctx.writer.save("Sprites/Arrow/" + std::to_string(i), arrow, kArrowLength / 2, kArrowHeight / 2,
                        ArtWriter::kWorldPixelsPerUnit);
    }
    // The string is a line the game draws between these points; the arrow rests on it, centred on its pivot.
    const double tipTop = kGripY - kTipInset - 1, tipX = kTipX - kGripX;
    // Points are measured from the grip with y upwards, so the top is positive: 64 - 6 - 1 = 57,
    // with x = 14 - 29 = -15.
    ctx.writer.addPoint("StringTop", "Bow", tipX, tipTop);
    ctx.writer.addPoint("StringRest", "Bow", tipX, 0);
    ctx.writer.addPoint("StringBottom", "Bow", tipX, -tipTop);
    // The arrow's pivot is its middle, so x is -15 + 42 - 4 = 23. Its frame then starts at -19 and
    // the nock, 2 to 7 pixels in, covers the string at -15.
    ctx.writer.addPoint("ArrowRest", "Bow", tipX + kArrowLength / 2 - 4, 0);
    paintIcons(ctx);
}

void EquipmentArt::paintIcons(ArtContext& ctx) {
    const auto& outfits = outfitStyles();
    const auto& bows = bowStyles();
    for (int i = 0; i < kPictures; ++i) {
        const std::string n = std::to_string(i);
        SvgDocument armor(kIcon, kIcon);
        ArcherArt::paintCuirass(ctx, armor, outfits[i + 1], 64, 70, 1.45);
        ctx.writer.save("Sprites/Icons/Armor/" + n, armor, 64, 64, ArtWriter::kInterfacePixelsPerUnit);

        SvgDocument bow(kIcon, kIcon);
        // Transforms apply from right to left: a point 6 left of the grip moves to the origin, so
        // the bow's bulk is centred, then it is scaled, tilted 40 degrees and moved to the icon's
        // middle.
        bow.beginGroup(Shapes::translate(64, 64) + " rotate(40) scale(0.95) " +
                       Shapes::translate(-kGripX + 6, -kGripY));
        // An icon has no string drawn by the game, so it is painted here, before the bow, whose
        // tip fittings then cover its ends.
        bow.line(kTipX, kTipInset + 1, kTipX, kBowHeight - kTipInset - 1, Paint::line(ctx("cream"), 2));
        drawBow(ctx, bow, bows[i + 1]);
        bow.endGroup();
        ctx.writer.save("Sprites/Icons/Bow/" + n, bow, 64, 64, ArtWriter::kInterfacePixelsPerUnit);

        SvgDocument ring(kIcon, kIcon);
        drawRing(ctx, ring, i);
        ctx.writer.save("Sprites/Icons/Ring/" + n, ring, 64, 64, ArtWriter::kInterfacePixelsPerUnit);
    }
}

}  // namespace fw::tools
