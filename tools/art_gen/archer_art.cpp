/*
 * Draws the archer as layered SVG sprites, one folder of body parts per outfit style, and writes
 * the joints, points and aiming pose that put the parts together. Each part painter resolves the
 * outfit's colours into a Look, takes its canvas size and pivot from the rig, draws from back to
 * front and hands the picture to the context's writer. Later shapes cover earlier ones, so the
 * order of the drawing calls is the layering. The cuirass painter stands apart: it draws into a
 * document its caller owns and saves nothing.
 */
#include "tools/art_gen/archer_art.h"

#include <string>

#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/shapes.h"

namespace fw::tools {

namespace {

// Outline width for the main shapes; small details pass thinner widths of their own so that the
// ink does not swallow them.
constexpr double kO = ArtContext::kOutline;
// Every part is saved at this one scale, which keeps the pieces in proportion when the rig joins
// them.
constexpr double kPpu = ArtWriter::kWorldPixelsPerUnit;

using fletchwold::ArcherRig;

// True for chain as well as plate and royal, so it is the wider of the two armour tests. Where a
// base colour is chosen, plated() is asked inside it: plate and royal take the outfit's own metal,
// chain takes the palette's iron, and cloth and leather fall through to the tunic.
bool metalBody(const OutfitStyle& s) {
    return s.armour == Armour::Chain || s.armour == Armour::Plate || s.armour == Armour::Royal;
}
bool plated(const OutfitStyle& s) { return s.armour == Armour::Plate || s.armour == Armour::Royal; }

// Colours of one outfit, resolved from the palette once.
struct Look {
    // Held as colour strings that can go straight into Paint or back into the context's dark and
    // light helpers for further shades. Leather is a fixed palette entry, the same for each
    // outfit, unlike the colours read from the style.
    std::string ink, skin, skinShade, hair, tunic, tunicShade, tunicLit, trim, pants, pantsLit, boots, metal,
        metalShade, metalLit, accent, leather;
};

// Each base colour is resolved before the shades made from it, because dark and light work on the
// resolved colour and not on the palette name. Moving a shade above its base would derive it from
// an empty string.
Look lookOf(const ArtContext& c, const OutfitStyle& s) {
    Look l;
    l.ink = c.ink();
    l.skin = c(s.skin);
    l.skinShade = c.dark(l.skin, 0.25);
    l.hair = c(s.hair);
    l.tunic = c(s.tunic);
    l.tunicShade = c.dark(l.tunic, 0.3);
    l.tunicLit = c.light(l.tunic, 0.35);
    l.trim = c(s.trim);
    l.pants = c(s.pants);
    l.pantsLit = c.light(l.pants, 0.3);
    l.boots = c(s.boots);
    l.metal = c(s.metal);
    l.metalShade = c.dark(l.metal, 0.35);
    l.metalLit = c.light(l.metal, 0.55);
    l.accent = c(s.accent);
    l.leather = c("cloth_leather");
    return l;
}

// ---- head -------------------------------------------------------------------------------------------

void paintFace(SvgDocument& svg, const Look& l, const ArtContext& c, bool visorDown) {
    // The nose reaches x 54.2 while the head circle ends at x 51, so only its tip shows in front
    // of the face.
    svg.ellipse(50, 37, 4.2, 3.6, Paint::outlined(l.skin, l.ink, kO));  // nose, behind the head's fill
    svg.circle(31, 33, 20, Paint::outlined(l.skin, l.ink, kO));
    svg.ellipse(24, 36, 4, 5, Paint::outlined(l.skinShade, l.ink, 2));
    // A closed helm covers the front of the face, so the cheek, eye, brow and mouth are left out;
    // the nose, head and ear are already drawn by then.
    if (visorDown) return;
    svg.circle(40, 39.5, 3.2, Paint::solid(Colour::mix(l.skin, c("gem_ruby"), 0.35), 0.7));
    svg.ellipse(42, 31, 2.7, 3.7, Paint::solid(l.ink));
    // The glint sits up and to the right of the eye's centre, on the side the face looks towards.
    svg.circle(43, 29.6, 1.1, Paint::solid(c("white")));
    svg.path(PathBuilder().moveTo(37.5, 24.5).quadTo(42, 22.5, 46.5, 24.5).str(), Paint::line(l.ink, 2.4));
    svg.path(PathBuilder().moveTo(42, 43.5).quadTo(45.5, 45.5, 48.5, 42.5).str(), Paint::line(l.ink, 1.8));
}

// Despite the name, this goes over the face. The zigzag from (51, 26) back to (31, 26) is the
// fringe on the forehead, and the curve down to (22, 44) carries the hair behind the ear. It has
// to follow the face, or the skin would cover the fringe, and come before the headgear, which sits
// on top of it.
void paintHairBack(SvgDocument& svg, const Look& l) {
    svg.path(PathBuilder()
                 .moveTo(11, 38)
                 .cubicTo(6, 20, 18, 9, 33, 10)
                 .cubicTo(45, 10, 53, 17, 51, 26)
                 .lineTo(45, 23)
                 .lineTo(41, 27)
                 .lineTo(37, 22)
                 .lineTo(31, 26)
                 .cubicTo(26, 28, 23, 33, 22, 44)
                 .cubicTo(17, 46, 13, 43, 11, 38)
                 .close()
                 .str(),
             Paint::outlined(l.hair, l.ink, kO));
}

// Strokes a curved highlight from the lower back point to the higher front one. The control point
// lies 2 left of the midpoint and 4 above the second point: for (18, 16) to (36, 9) it is (25, 5),
// so the line bows upwards like the shell. That shape depends on the second point being the
// higher, as it is in the calls here.
void paintHelmetShine(SvgDocument& svg, const Look& l, double x1, double y1, double x2, double y2) {
    svg.path(PathBuilder().moveTo(x1, y1).quadTo((x1 + x2) / 2 - 2, y2 - 4, x2, y2).str(),
             Paint::line(l.metalLit, 3.0, 0.9));
}

// The plume grows from (x, y) and sweeps up and backwards, with its tip 1.3 sizes behind the root.
// For x 24 and size 28 the tip is at x -12.4, and the upper curve rises above y 0 too, which is
// why the head needs its extra room. Callers draw it before the helmet shell, so the shell hides
// the root.
void paintPlume(SvgDocument& svg, const Look& l, double x, double y, double size) {
    svg.path(PathBuilder()
                 .moveTo(x, y)
                 .cubicTo(x - size * 0.3, y - size * 0.9, x - size * 1.1, y - size * 0.8, x - size * 1.3,
                          y - size * 0.1)
                 .cubicTo(x - size * 1.0, y - size * 0.45, x - size * 0.6, y - size * 0.3, x, y)
                 .close()
                 .str(),
             Paint::outlined(l.accent, l.ink, kO));
}

// Room above and behind the head for the plumes and crown points, which would otherwise be cut off at
// the picture's edge; the pivot moves with the drawing, so the head sits where it did.
constexpr int kHeadRoom = 16;

// Layers run from the halo and neck through the rear headgear and hair to the face, then the
// fringe and the front headgear. Headgear is therefore split over two switches, one on each side
// of paintFace.
void paintHead(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("head");
    SvgDocument svg(part.width + kHeadRoom, part.height + kHeadRoom);
    // The canvas growth, this shift and the pivot offset at the save all use the same amount.
    // Changing one alone would crop the drawing or move the head on its joint.
    svg.beginGroup("translate(" + std::to_string(kHeadRoom) + "," + std::to_string(kHeadRoom) + ")");
    // Painted first, so the glow lies behind everything else. It fades from 0.8 opacity at the
    // centre to nothing at the rim, which leaves no visible edge around the head.
    if (s.tier >= 6) {
        const std::string halo =
            svg.radialGradient(0.5, 0.5, 0.5, {{0.0, c("fx_spark"), 0.8}, {1.0, c("fx_spark"), 0.0}});
        svg.circle(32, 30, 31, Paint::solid(halo));
    }
    // The neck starts at y 50, above the chin at y 53, so the head circle painted later hides the
    // join.
    Shapes::limb(svg, 30, 50, 30, 61, 10, l.skinShade, l.skin, l.ink, kO);
    // Lists the headgear that leaves hair visible. The hood, kettle hat, sallet, knight helm and
    // crown helm are absent, so no hair pokes out from under them. A new open hat has to be added
    // here to get both the rear mass and the fringe.
    const bool hairShows = s.headgear == Headgear::Hair || s.headgear == Headgear::FeatherCap ||
                           s.headgear == Headgear::Bandana || s.headgear == Headgear::LeatherCap;
    // Only pieces that must sit behind the face are drawn here: the back of the hood and the tail
    // of the sallet. Other headgear has nothing to put there and falls to the default.
    switch (s.headgear) {
        case Headgear::Hood:
            svg.polygon({{16, 12}, {2, 34}, {14, 36}}, Paint::outlined(l.tunicShade, l.ink, kO));
            svg.circle(30, 32, 24, Paint::outlined(l.tunic, l.ink, kO));
            break;
        case Headgear::Sallet:
            svg.path(PathBuilder().moveTo(14, 22).lineTo(3, 46).lineTo(20, 42).close().str(),
                     Paint::outlined(l.metalShade, l.ink, kO));
            break;
        default:
            break;
    }
    // Reaches left to x 6 while the head circle stops at x 11, so a band of hair shows behind the
    // head once the face has covered the rest.
    if (hairShows) svg.ellipse(19, 31, 13, 15, Paint::outlined(l.hair, l.ink, kO));
    const bool closedHelm = s.headgear == Headgear::KnightHelm;
    paintFace(svg, l, c, closedHelm);
    if (hairShows) paintHairBack(svg, l);
    switch (s.headgear) {
        case Headgear::Hair:
            break;
        case Headgear::Hood:
            // The front of the hood is one closed shape whose inner edge runs from (53, 28) over
            // the brow to (27, 54), leaving the face uncovered to its right. The darker line that
            // follows runs just inside that edge and gives the opening depth.
            svg.path(PathBuilder()
                         .moveTo(34, 9)
                         .cubicTo(48, 10, 56, 20, 53, 28)
                         .cubicTo(44, 20, 34, 20, 27, 26)
                         .cubicTo(22, 32, 22, 44, 27, 54)
                         .cubicTo(14, 52, 10, 40, 12, 28)
                         .cubicTo(14, 16, 24, 9, 34, 9)
                         .close()
                         .str(),
                     Paint::outlined(l.tunic, l.ink, kO));
            svg.path(PathBuilder().moveTo(29, 25).cubicTo(24, 32, 24, 44, 28, 52).str(),
                     Paint::line(l.tunicShade, 3));
            svg.path(PathBuilder().moveTo(22, 14).quadTo(32, 10, 42, 13).str(), Paint::line(l.tunicLit, 3));
            break;
        case Headgear::FeatherCap:
            // The feather precedes the cap, so the cap's edge covers the end of its quill.
            svg.path(PathBuilder()
                         .moveTo(16, 16)
                         .cubicTo(6, 4, 8, -2, 4, 2)
                         .cubicTo(6, 8, 8, 12, 14, 20)
                         .close()
                         .str(),
                     Paint::outlined(l.accent, l.ink, 2.5));
            svg.path(PathBuilder()
                         .moveTo(8, 26)
                         .cubicTo(10, 8, 36, 2, 56, 22)
                         .lineTo(50, 25)
                         .cubicTo(36, 19, 22, 20, 9, 30)
                         .close()
                         .str(),
                     Paint::outlined(l.tunic, l.ink, kO));
            svg.path(PathBuilder().moveTo(10, 27).cubicTo(22, 19, 38, 18, 51, 24).str(),
                     Paint::line(l.trim, 3.5));
            svg.path(PathBuilder().moveTo(18, 12).quadTo(30, 6, 42, 10).str(), Paint::line(l.tunicLit, 2.5));
            break;
        case Headgear::Bandana:
            // The loose tails are drawn first, and the band laid over their roots then looks like
            // the knot they hang from.
            svg.path(PathBuilder()
                         .moveTo(14, 27)
                         .lineTo(3, 36)
                         .lineTo(8, 38)
                         .lineTo(13, 31)
                         .lineTo(7, 44)
                         .lineTo(12, 45)
                         .lineTo(16, 30)
                         .close()
                         .str(),
                     Paint::outlined(l.accent, l.ink, 2.5));
            svg.path(PathBuilder()
                         .moveTo(12, 22)
                         .cubicTo(24, 15, 40, 14, 51, 20)
                         .lineTo(51, 27)
                         .cubicTo(40, 22, 24, 23, 13, 30)
                         .close()
                         .str(),
                     Paint::outlined(l.accent, l.ink, kO));
            svg.circle(31, 21, 1.6, Paint::solid(c("white")));
            svg.circle(40, 20.5, 1.6, Paint::solid(c("white")));
            break;
        case Headgear::LeatherCap:
            svg.path(PathBuilder().moveTo(9, 30).cubicTo(8, 8, 46, 2, 52, 24).lineTo(9, 30).close().str(),
                     Paint::outlined(l.leather, l.ink, kO));
            // A stroke has no outline of its own, so the rim is drawn twice along the same line:
            // ink 5 wide, then leather 2.5 wide, which leaves 1.25 of ink on each side. Swapping
            // the two would hide the leather.
            svg.path(PathBuilder().moveTo(9, 29).lineTo(53, 23).str(), Paint::line(l.ink, 5));
            svg.path(PathBuilder().moveTo(9, 29).lineTo(53, 23).str(),
                     Paint::line(c.dark(l.leather, 0.2), 2.5));
            svg.path(PathBuilder().moveTo(30, 6).lineTo(30, 26).str(),
                     Paint::line(c.dark(l.leather, 0.35), 2));
            // The rivets follow the slope of the rim, which climbs towards the front: x 16 gives y
            // 27.5, x 30 gives 25.68 and x 44 gives 23.86. If the rim line moves, this slope has
            // to move with it.
            for (double x : {16.0, 30.0, 44.0})
                svg.circle(x, 27.5 - (x - 16) * 0.13, 1.7, Paint::solid(l.metal));
            svg.path(PathBuilder().moveTo(16, 14).quadTo(26, 8, 38, 9).str(),
                     Paint::line(c.light(l.leather, 0.4), 2.5));
            break;
        case Headgear::KettleHat:
            svg.path(PathBuilder().moveTo(12, 27).cubicTo(10, 6, 50, 4, 51, 25).close().str(),
                     Paint::outlined(l.metal, l.ink, kO));
            // The brim comes after the bowl, so it crosses the bowl's lower edge and hides the
            // flat cut there.
            svg.ellipse(31, 27, 27, 5, Paint::outlined(l.metalShade, l.ink, kO));
            paintHelmetShine(svg, l, 18, 16, 36, 9);
            break;
        case Headgear::Sallet:
            svg.path(PathBuilder()
                         .moveTo(8, 34)
                         .cubicTo(4, 14, 22, 4, 36, 6)
                         .cubicTo(48, 8, 55, 16, 54, 27)
                         .lineTo(42, 27)
                         .cubicTo(32, 24, 24, 28, 22, 40)
                         .close()
                         .str(),
                     Paint::outlined(l.metal, l.ink, kO));
            svg.path(PathBuilder().moveTo(32, 6).cubicTo(28, 16, 26, 26, 27, 30).str(),
                     Paint::line(l.accent, 4));
            paintHelmetShine(svg, l, 14, 20, 30, 10);
            break;
        case Headgear::KnightHelm:
            paintPlume(svg, l, 28, 8, 26);
            svg.path(PathBuilder()
                         .moveTo(10, 40)
                         .cubicTo(4, 16, 20, 6, 34, 7)
                         .cubicTo(48, 8, 56, 18, 55, 30)
                         .lineTo(54, 46)
                         .cubicTo(46, 54, 22, 55, 12, 48)
                         .close()
                         .str(),
                     Paint::outlined(l.metal, l.ink, kO));
            // The dark slit stands in for the eye, which paintFace left out for this helm.
            svg.rect(34, 27, 22, 6, 2.5, Paint::solid(l.ink));
            svg.path(PathBuilder().moveTo(33, 9).lineTo(33, 52).str(), Paint::line(l.trim, 3.5));
            for (double y : {39.0, 44.0}) svg.circle(47, y, 1.5, Paint::solid(l.ink));
            paintHelmetShine(svg, l, 13, 22, 28, 11);
            break;
        case Headgear::CrownHelm:
            paintPlume(svg, l, 24, 6, 28);
            svg.path(PathBuilder()
                         .moveTo(8, 36)
                         .cubicTo(4, 16, 20, 6, 34, 7)
                         .cubicTo(48, 8, 55, 16, 54, 27)
                         .lineTo(42, 27)
                         .cubicTo(32, 24, 24, 28, 22, 42)
                         .close()
                         .str(),
                     Paint::outlined(l.metal, l.ink, kO));
            // Two of the crown's tips touch y 0, so the outline around them falls above it and
            // relies on the head room.
            svg.polygon({{20, 10}, {23, 0}, {28, 7}, {33, 0}, {37, 7}, {42, 1}, {45, 11}},
                        Paint::outlined(c("metal_gold"), l.ink, 2.5));
            svg.path(PathBuilder().moveTo(12, 24).cubicTo(24, 12, 40, 12, 52, 20).str(),
                     Paint::line(c("metal_gold"), 4));
            Shapes::glossyBall(svg, 40, 18, 4, l.accent, c("white"), l.ink, 2);
            paintHelmetShine(svg, l, 12, 28, 22, 14);
            break;
    }
    svg.endGroup();
    c.writer.save(path, svg, part.pivotX + kHeadRoom, part.pivotY + kHeadRoom, kPpu);
}

// ---- torso --------------------------------------------------------------------------------------------

std::string torsoPath(double ox, double oy) {
    // One closed outline measured from the torso's origin, running from the shoulders at oy + 8 to
    // the hem at oy + 54. The shading and armour in the two body painters repeat offsets close to
    // these from the same origin, so a change of shape here has to be carried over to them.
    return PathBuilder()
        .moveTo(ox + 12, oy + 8)
        .cubicTo(ox + 20, oy + 3, ox + 32, oy + 3, ox + 39, oy + 8)
        .cubicTo(ox + 44, oy + 17, ox + 44, oy + 31, ox + 39, oy + 43)
        .lineTo(ox + 37, oy + 54)
        .lineTo(ox + 14, oy + 54)
        .lineTo(ox + 12, oy + 42)
        .cubicTo(ox + 8, oy + 30, ox + 8, oy + 17, ox + 12, oy + 8)
        .close()
        .str();
}

void paintChainRows(SvgDocument& svg, const Look& l, double ox, double oy, double x0, double x1, double y0,
                    double y1) {
    for (double y = y0; y <= y1; y += 5)
        for (double x = x0 + (int(y) % 10 < 5 ? 0 : 2.5); x <= x1; x += 5)
            svg.path(PathBuilder()
                         .moveTo(ox + x - 2.2, oy + y)
                         .quadTo(ox + x, oy + y + 2.6, ox + x + 2.2, oy + y)
                         .str(),
                     Paint::line(l.metalShade, 1.2, 0.8));
}

// Room above and behind the torso for the quiver, which leans back over the shoulder.
constexpr int kBodyRoom = 12;

// Paints the rear layer of the chest: quiver, torso, shading along the back, then mail or a
// leather jerkin, and last the light along the front edge. Straps, tabard and breastplate belong
// to paintFrontBody, whose sprite is separate.
void paintBody(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("body");
    SvgDocument svg(part.width + kBodyRoom, part.height + kBodyRoom);
    // As with the head, the canvas, the shift and the saved pivot grow together, so the torso
    // stays on its joint.
    svg.beginGroup("translate(" + std::to_string(kBodyRoom) + "," + std::to_string(kBodyRoom) + ")");
    const double ox = ArcherArt::kTorsoX, oy = ArcherArt::kTorsoY;
    // Quiver on the back, behind the torso, fletchings peeking over the shoulder.
    svg.beginGroup(Shapes::rotate(-28, 14, 34));
    // Three fletchings, the middle one in the accent colour. The exact comparison with 14.0 holds
    // because the loop's value is that same literal. They reach down to y 10 and the quiver drawn
    // next starts at y 8, so their lower ends look tucked inside.
    for (double x : {9.0, 14.0, 19.0})
        svg.polygon({{x - 3, 6}, {x, 0}, {x + 3, 6}, {x, 10}},
                    Paint::outlined(x == 14.0 ? l.accent : c("cloth_white"), l.ink, 2));
    svg.rect(7, 8, 14, 40, 5, Paint::outlined(l.leather, l.ink, kO));
    svg.rect(7, 12, 14, 4, 0, Paint::solid(c.dark(l.leather, 0.3)));
    // The lower band turns from dark leather to the outfit's metal at tier 3.
    svg.rect(7, 38, 14, 4, 0, Paint::solid(s.tier >= 3 ? l.metal : c.dark(l.leather, 0.3)));
    svg.endGroup();
    // Base colour of the torso. The same choice is made in paintShoulder and paintCuirass, and the
    // three have to agree for sleeves, chest and cuirass to match.
    const std::string base = metalBody(s) ? (plated(s) ? l.metal : c("metal_iron")) : l.tunic;
    svg.path(torsoPath(ox, oy), Paint::outlined(base, l.ink, kO));
    svg.path(PathBuilder()
                 .moveTo(ox + 13, oy + 10)
                 .cubicTo(ox + 9, oy + 24, ox + 10, oy + 36, ox + 14, oy + 52)
                 .str(),
             Paint::line(c.dark(base, 0.3), 6, 0.8));
    // Mail goes over the back shading but under the front highlight, so the light still reads on
    // top of the links.
    if (s.armour == Armour::Chain) paintChainRows(svg, l, ox, oy, 14, 38, 10, 50);
    // The jerkin ends at oy + 46 and the torso at oy + 54, so a strip of tunic stays visible below
    // it.
    if (s.armour == Armour::Leather) {
        svg.path(PathBuilder()
                     .moveTo(ox + 16, oy + 10)
                     .lineTo(ox + 38, oy + 12)
                     .cubicTo(ox + 42, oy + 24, ox + 41, oy + 34, ox + 37, oy + 46)
                     .lineTo(ox + 16, oy + 46)
                     .close()
                     .str(),
                 Paint::outlined(l.leather, l.ink, 2));
        svg.path(PathBuilder().moveTo(ox + 20, oy + 14).lineTo(ox + 20, oy + 43).str(),
                 Paint::line(c.light(l.leather, 0.3), 1.2));
    }
    svg.path(PathBuilder()
                 .moveTo(ox + 39, oy + 12)
                 .cubicTo(ox + 42, oy + 22, ox + 42, oy + 32, ox + 38, oy + 42)
                 .str(),
             Paint::line(c.light(base, 0.4), 3));
    svg.endGroup();
    c.writer.save(path, svg, part.pivotX + kBodyRoom, part.pivotY + kBodyRoom, kPpu);
}

// Uses the same torso origin as paintBody, so what is drawn here lands on the chest painted there.
// Nothing leaves the part's own bounds on purpose, so the canvas has no extra room and the pivot
// is saved unchanged.
void paintFrontBody(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("front_body");
    SvgDocument svg(part.width, part.height);
    const double ox = ArcherArt::kTorsoX, oy = ArcherArt::kTorsoY;
    switch (s.armour) {
        case Armour::Cloth:
        case Armour::Leather: {
            // Quiver strap across the chest, and the collar.
            svg.path(PathBuilder().moveTo(ox + 36, oy + 8).lineTo(ox + 14, oy + 46).str(),
                     Paint::line(l.ink, 8));
            svg.path(PathBuilder().moveTo(ox + 36, oy + 8).lineTo(ox + 14, oy + 46).str(),
                     Paint::line(c.dark(l.leather, 0.15), 5));
            // The buckle, stud and collar follow the strap so that they lie on top of it.
            svg.rect(ox + 22, oy + 26, 8, 7, 1.5, Paint::outlined(l.metal, l.ink, 2));
            Shapes::glossyBall(svg, ox + 32, oy + 16, 3.2, l.accent, c.light(l.accent, 0.6), l.ink, 2);
            svg.ellipse(ox + 27, oy + 7, 11, 4.5, Paint::outlined(l.trim, l.ink, 2.5));
            break;
        }
        case Armour::Chain: {
            // The tabard begins at ox + 16, inside the torso's edge at ox + 12, so mail from the
            // body sprite still shows at the back.
            svg.path(PathBuilder()
                         .moveTo(ox + 16, oy + 8)
                         .lineTo(ox + 38, oy + 8)
                         .cubicTo(ox + 41, oy + 22, ox + 40, oy + 36, ox + 36, oy + 56)
                         .lineTo(ox + 18, oy + 56)
                         .cubicTo(ox + 15, oy + 40, ox + 14, oy + 24, ox + 16, oy + 8)
                         .close()
                         .str(),
                     Paint::outlined(l.tunic, l.ink, kO));
            svg.path(PathBuilder().moveTo(ox + 19, oy + 53).lineTo(ox + 35, oy + 53).str(),
                     Paint::line(l.trim, 3));
            svg.polygon(Shapes::star(ox + 27, oy + 27, 7, 3, 4), Paint::outlined(l.trim, l.ink, 1.8));
            svg.ellipse(ox + 27, oy + 7, 11, 4.5, Paint::outlined(c("metal_iron"), l.ink, 2.5));
            break;
        }
        case Armour::Plate:
        case Armour::Royal: {
            // The gradient runs mainly left to right, from metal darkened by 0.15 to the plain
            // metal at 0.65 and the lit shade at the end. That puts the bright side at the front,
            // matching the highlight stroke below. The call returns a fill that is used wherever a
            // colour would be.
            const std::string plate = svg.linearGradient(
                0, 0, 1, 0.3, {{0, c.dark(l.metal, 0.15)}, {0.65, l.metal}, {1, l.metalLit}});
            svg.path(PathBuilder()
                         .moveTo(ox + 15, oy + 9)
                         .cubicTo(ox + 24, oy + 5, ox + 34, oy + 5, ox + 39, oy + 10)
                         .cubicTo(ox + 44, oy + 20, ox + 43, oy + 32, ox + 37, oy + 42)
                         .lineTo(ox + 17, oy + 42)
                         .cubicTo(ox + 12, oy + 30, ox + 12, oy + 18, ox + 15, oy + 9)
                         .close()
                         .str(),
                     Paint::outlined(plate, l.ink, kO));
            svg.path(PathBuilder()
                         .moveTo(ox + 17, oy + 42)
                         .cubicTo(ox + 22, oy + 38, ox + 32, oy + 38, ox + 37, oy + 42)
                         .str(),
                     Paint::line(l.trim, 3));
            svg.path(PathBuilder()
                         .moveTo(ox + 28, oy + 8)
                         .cubicTo(ox + 31, oy + 18, ox + 31, oy + 28, ox + 28, oy + 38)
                         .str(),
                     Paint::line(c.dark(l.metal, 0.25), 1.8));
            svg.path(PathBuilder()
                         .moveTo(ox + 37, oy + 13)
                         .cubicTo(ox + 40, oy + 20, ox + 40, oy + 28, ox + 37, oy + 35)
                         .str(),
                     Paint::line(l.metalLit, 3));
            svg.ellipse(ox + 27, oy + 7, 12, 4.5, Paint::outlined(l.trim, l.ink, 2.5));
            // Royal is plate with additions: everything above is shared, and only the gold edging
            // and the gem are its own.
            if (s.armour == Armour::Royal) {
                svg.path(PathBuilder()
                             .moveTo(ox + 15, oy + 12)
                             .cubicTo(ox + 13, oy + 24, ox + 14, oy + 34, ox + 18, oy + 41)
                             .str(),
                         Paint::line(c("metal_gold"), 2.5));
                Shapes::glossyBall(svg, ox + 30, oy + 22, 4.5, l.accent, c("white"), l.ink, 2);
            }
            // Tested apart from the royal check but inside this case, so a tier of 6 or more gets
            // its sparks only with plate or royal armour. The three climb towards the front, at
            // offsets (20, 32), (28, 30) and (36, 28).
            if (s.tier >= 6)
                for (int i = 0; i < 3; ++i)
                    svg.polygon(Shapes::star(ox + 20 + 8 * i, oy + 32 - 2 * i, 3, 1, 4),
                                Paint::solid(c("fx_spark")));
            break;
        }
    }
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

// ---- limbs --------------------------------------------------------------------------------------------

void paintShoulder(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("shoulder");
    SvgDocument svg(part.width, part.height);
    const std::string sleeve = metalBody(s) ? (plated(s) ? l.metal : c("metal_iron")) : l.tunic;
    // Limbs are drawn hanging straight down from near their upper joint; the rig's pose does the
    // turning, so no angle belongs in the picture.
    Shapes::limb(svg, 14, 9, 14, 31, 12, sleeve, c.light(sleeve, 0.35), l.ink, kO);
    // The shoulder cap is laid over the top of the sleeve. Cloth has none and gets a trimmed cuff
    // near the bottom, and chain takes the tunic colour, to go with the tabard over the mail.
    switch (s.armour) {
        case Armour::Cloth:
            svg.path(PathBuilder().moveTo(8.5, 26).lineTo(19.5, 26).str(), Paint::line(l.trim, 3));
            break;
        case Armour::Leather:
            svg.path(PathBuilder().moveTo(4, 14).cubicTo(4, 2, 24, 2, 24, 14).close().str(),
                     Paint::outlined(l.leather, l.ink, kO));
            svg.circle(14, 8, 1.6, Paint::solid(l.metal));
            break;
        case Armour::Chain:
            svg.path(PathBuilder().moveTo(4, 15).cubicTo(4, 3, 24, 3, 24, 15).close().str(),
                     Paint::outlined(l.tunic, l.ink, kO));
            break;
        case Armour::Plate:
        case Armour::Royal:
            svg.path(PathBuilder().moveTo(3, 19).cubicTo(3, 1, 25, 1, 25, 19).close().str(),
                     Paint::outlined(l.metal, l.ink, kO));
            svg.path(PathBuilder().moveTo(3.5, 17).cubicTo(8, 12, 20, 12, 24.5, 17).str(),
                     Paint::line(l.trim, 2.5));
            svg.path(PathBuilder().moveTo(8, 7).quadTo(14, 3.5, 20, 6).str(), Paint::line(l.metalLit, 2.5));
            break;
    }
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

void paintArm(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("arm");
    SvgDocument svg(part.width, part.height);
    // Tier 0 leaves the forearm bare. From tier 1 it is sleeved: iron for any metal armour, the
    // tunic colour otherwise.
    const std::string fore = s.tier == 0 ? l.skin : (metalBody(s) ? c("metal_iron") : l.tunic);
    Shapes::limb(svg, 12, 8, 12, 27, 10, fore, c.light(fore, 0.35), l.ink, kO);
    // Plate and royal put a gauntlet on the hand simply by colouring it as metal; chain keeps the
    // bare skin.
    const std::string handColour = plated(s) ? l.metal : l.skin;
    if (s.tier >= 1) {
        const std::string bracer = plated(s) ? l.metal : l.leather;
        svg.rect(6, 14, 12, 11, 3, Paint::outlined(bracer, l.ink, 2.5));
        svg.path(PathBuilder().moveTo(7.5, 19.5).lineTo(16.5, 19.5).str(),
                 Paint::line(plated(s) ? l.trim : c.dark(bracer, 0.3), 2));
    }
    // The hand's top edge, at y 24.5, slightly overlaps the end of the bracer at y 25, so it has
    // to come after it to close the wrist without a gap.
    svg.circle(12, 31, 6.5, Paint::outlined(handColour, l.ink, kO));
    svg.circle(16.5, 28.5, 2.6, Paint::outlined(handColour, l.ink, 2));
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

void paintUpperLeg(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("upper_leg");
    SvgDocument svg(part.width, part.height);
    Shapes::limb(svg, 13, 8, 13, 34, 14, l.pants, l.pantsLit, l.ink, kO);
    // Only plate and royal get a thigh guard. Chain keeps plain trousers here and shows its metal
    // at the knee, in paintLowerLeg.
    if (plated(s)) {
        svg.path(PathBuilder()
                     .moveTo(7, 12)
                     .lineTo(20, 12)
                     .lineTo(19, 30)
                     .cubicTo(15, 33, 11, 33, 8, 30)
                     .close()
                     .str(),
                 Paint::outlined(l.metal, l.ink, 2.5));
        svg.path(PathBuilder().moveTo(17, 15).lineTo(16.5, 28).str(), Paint::line(l.metalLit, 2));
    }
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

void paintLowerLeg(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("lower_leg");
    SvgDocument svg(part.width, part.height);
    Shapes::limb(svg, 12, 7, 12, 33, 12, l.pants, l.pantsLit, l.ink, kO);
    // The greave covers x 12 to 19, the front half of the shin, leaving the trousers visible
    // behind.
    if (plated(s)) {
        svg.path(PathBuilder().moveTo(12, 10).lineTo(19, 11).lineTo(18, 33).lineTo(12, 34).close().str(),
                 Paint::outlined(l.metal, l.ink, 2.5));
    }
    // The knee is tested with the wider metalBody, so chain gets an iron one without a greave. It
    // reaches down to y 12.5 and is drawn after the greave, whose top starts at y 10, so it hides
    // that edge.
    if (metalBody(s))
        Shapes::glossyBall(svg, 12.5, 7, 5.5, plated(s) ? l.metal : c("metal_iron"), l.metalLit, l.ink, 2.5);
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

void paintFoot(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("foot");
    SvgDocument svg(part.width, part.height);
    const std::string boot = l.boots;
    svg.path(PathBuilder()
                 .moveTo(5, 2)
                 .lineTo(19, 2)
                 .lineTo(20, 10)
                 .cubicTo(28, 10, 34, 13, 34, 18)
                 .lineTo(34, 20)
                 .lineTo(5, 20)
                 .close()
                 .str(),
             Paint::outlined(boot, l.ink, kO));
    // The sole is a dark strip over the boot's bottom 3 units, within the outline already drawn,
    // so the foot's height does not change.
    svg.rect(5, 17, 29, 3, 1, Paint::solid(c.dark(boot, 0.45)));
    svg.path(PathBuilder().moveTo(22, 12).quadTo(29, 12.5, 32, 15.5).str(),
             Paint::line(c.light(boot, 0.35), 2));
    // The cuff takes the outfit's trim from tier 1; below that it is only a darker shade of the
    // boot.
    svg.path(PathBuilder().moveTo(5, 5).lineTo(19, 5).str(),
             Paint::line(s.tier >= 1 ? l.trim : c.dark(boot, 0.25), 3));
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

void paintHip(ArtContext& c, const OutfitStyle& s, const std::string& path) {
    const Look l = lookOf(c, s);
    const ArcherRig::Part& part = ArcherArt::rigPart("hip");
    SvgDocument svg(part.width, part.height);
    // The trousers are the base layer, and the skirt, mail or plates chosen below go over them.
    svg.rect(10, 4, 28, 18, 7, Paint::outlined(l.pants, l.ink, kO));
    switch (s.armour) {
        case Armour::Cloth:
        case Armour::Leather:
            svg.path(PathBuilder()
                         .moveTo(9, 6)
                         .lineTo(39, 6)
                         .lineTo(43, 22)
                         .cubicTo(30, 26, 18, 26, 5, 22)
                         .close()
                         .str(),
                     Paint::outlined(l.tunic, l.ink, kO));
            svg.path(PathBuilder().moveTo(7, 20).cubicTo(18, 23.5, 30, 23.5, 41, 20).str(),
                     Paint::line(l.trim, 2.5));
            break;
        case Armour::Chain:
            svg.path(PathBuilder()
                         .moveTo(9, 6)
                         .lineTo(39, 6)
                         .lineTo(42, 20)
                         .cubicTo(30, 24, 18, 24, 6, 20)
                         .close()
                         .str(),
                     Paint::outlined(c("metal_iron"), l.ink, kO));
            // This panel uses the tunic colour of the tabard in paintFrontBody and hangs lower
            // than the mail, so the cloth seems to carry on past the belt.
            svg.path(PathBuilder().moveTo(20, 6).lineTo(34, 6).lineTo(33, 29).lineTo(21, 29).close().str(),
                     Paint::outlined(l.tunic, l.ink, 2.5));
            break;
        case Armour::Plate:
        case Armour::Royal:
            // Two hip plates, each 15 wide, cover x 8 to 23 and 25 to 40. The gap of 2 lets the
            // trousers show between them.
            for (double x : {8.0, 25.0})
                svg.path(PathBuilder()
                             .moveTo(x, 7)
                             .lineTo(x + 15, 7)
                             .lineTo(x + 14, 22)
                             .cubicTo(x + 10, 25, x + 5, 25, x + 1, 22)
                             .close()
                             .str(),
                         Paint::outlined(l.metal, l.ink, 2.5));
            svg.path(PathBuilder().moveTo(9.5, 20).lineTo(38.5, 20).str(), Paint::line(l.trim, 2));
            break;
    }
    // The belt spans y 3 to 10 and the skirts and plates start at y 6 or 7, so drawing it last
    // hides their top edges. It turns gold at tier 5, as the cuirass belt does.
    svg.rect(8, 3, 32, 7, 2, Paint::outlined(s.tier >= 5 ? c("metal_gold") : l.leather, l.ink, 2.5));
    // Set forward of the belt's middle at x 24, because the hip is seen turned to the right.
    svg.rect(28, 2, 8, 9, 2, Paint::outlined(l.metal, l.ink, 2));
    c.writer.save(path, svg, part.pivotX, part.pivotY, kPpu);
}

}  // namespace

// Gives painters the size and pivot the rig holds for a sprite, so the pictures and the skeleton
// share one source. The name must be one the rig knows, since the found part is dereferenced
// directly.
const ArcherRig::Part& ArcherArt::rigPart(const char* sprite) { return *ArcherRig::FindSprite(sprite); }

// Draws the outfit's chest armour from the front, mirrored about x 0, unlike the turned view of
// the rig's parts. Shapes are laid out around the origin, then moved to (cx, cy) and scaled by k.
// The group opened here is closed before returning, so the caller can go on drawing in its own
// coordinates and decides when to save.
void ArcherArt::paintCuirass(ArtContext& c, SvgDocument& svg, const OutfitStyle& s, double cx, double cy,
                             double k) {
    const Look l = lookOf(c, s);
    const std::string base = metalBody(s) ? (plated(s) ? l.metal : c("metal_iron")) : l.tunic;
    const std::string lit = c.light(base, 0.45);
    // The scale is cut to five characters to keep the markup short: 0.85 becomes 0.850.
    svg.beginGroup(Shapes::translate(cx, cy) + " scale(" + std::to_string(k).substr(0, 5) + ")");
    // Sleeves / pauldrons, then the chest, then its armour layer.
    for (double side : {-1.0, 1.0}) {
        // The side factor of -1 or 1 flips only x, so one set of points serves both sleeves: 22
        // becomes -22 on the left.
        svg.path(PathBuilder()
                     .moveTo(side * 22, -26)
                     .lineTo(side * 38, -12)
                     .lineTo(side * 32, 2)
                     .lineTo(side * 20, -6)
                     .close()
                     .str(),
                 Paint::outlined(base, l.ink, 3.5));
        if (s.armour != Armour::Cloth)
            svg.ellipse(
                side * 28, -22, 13, 10,
                Paint::outlined(plated(s) ? l.metal : (s.armour == Armour::Chain ? l.tunic : l.leather),
                                l.ink, 3.5));
    }
    // The chest follows the sleeves and covers their inner ends.
    svg.path(PathBuilder()
                 .moveTo(-24, -30)
                 .cubicTo(-10, -36, 10, -36, 24, -30)
                 .lineTo(22, 6)
                 .lineTo(26, 32)
                 .lineTo(-26, 32)
                 .lineTo(-22, 6)
                 .close()
                 .str(),
             Paint::outlined(base, l.ink, 3.5));
    // Mail is drawn before the switch so that the tabard can cover its middle. Adding 30 keeps the
    // remainder from going negative, which would break the stagger: y -22 gives 8 and a shift of
    // 3, y -16 gives 2 and no shift, y -10 gives 8 again.
    if (s.armour == Armour::Chain)
        for (double y = -22; y <= 26; y += 6)
            for (double x = -18 + (int(y + 30) % 12 < 6 ? 0 : 3); x <= 18; x += 6)
                svg.path(PathBuilder().moveTo(x - 2.5, y).quadTo(x, y + 3, x + 2.5, y).str(),
                         Paint::line(l.metalShade, 1.4, 0.8));
    switch (s.armour) {
        case Armour::Cloth:
            // Ink 9 wide under leather 6 wide leaves an edge of 1.5 on each side of the strap.
            svg.path(PathBuilder().moveTo(14, -30).lineTo(-16, 20).str(), Paint::line(l.ink, 9));
            svg.path(PathBuilder().moveTo(14, -30).lineTo(-16, 20).str(), Paint::line(l.leather, 6));
            break;
        case Armour::Leather:
            svg.path(
                PathBuilder().moveTo(-18, -24).lineTo(18, -24).lineTo(16, 14).lineTo(-16, 14).close().str(),
                Paint::outlined(l.leather, l.ink, 2.5));
            svg.path(PathBuilder().moveTo(0, -24).lineTo(0, 14).str(),
                     Paint::line(c.dark(l.leather, 0.3), 2));
            break;
        case Armour::Chain:
            svg.path(
                PathBuilder().moveTo(-12, -30).lineTo(12, -30).lineTo(14, 34).lineTo(-14, 34).close().str(),
                Paint::outlined(l.tunic, l.ink, 3));
            svg.polygon(Shapes::star(0, -4, 9, 4, 4), Paint::outlined(l.trim, l.ink, 2));
            break;
        case Armour::Plate:
        case Armour::Royal:
            svg.path(PathBuilder()
                         .moveTo(-20, -28)
                         .cubicTo(-8, -32, 8, -32, 20, -28)
                         .lineTo(17, 8)
                         .cubicTo(8, 13, -8, 13, -17, 8)
                         .close()
                         .str(),
                     Paint::outlined(l.metal, l.ink, 3));
            // Retraces the breastplate's lower curve with the same control points in reverse, so
            // the two have to be changed together.
            svg.path(PathBuilder().moveTo(-17, 8).cubicTo(-8, 13, 8, 13, 17, 8).str(),
                     Paint::line(l.trim, 3.5));
            svg.path(PathBuilder().moveTo(0, -30).lineTo(0, 10).str(), Paint::line(c.dark(l.metal, 0.25), 2));
            svg.path(PathBuilder().moveTo(-13, -24).quadTo(-15, -10, -12, 2).str(),
                     Paint::line(l.metalLit, 3));
            if (s.armour == Armour::Royal)
                Shapes::glossyBall(svg, 0, -12, 6, l.accent, c("white"), l.ink, 2.5);
            break;
    }
    // Belt, buckle, collar and highlight are common to all armours and come after the switch, so
    // that no armour layer covers them.
    svg.rect(-26, 16, 52, 8, 2, Paint::outlined(s.tier >= 5 ? c("metal_gold") : l.leather, l.ink, 3));
    svg.rect(-5, 15, 10, 10, 2, Paint::outlined(l.metal, l.ink, 2.5));
    svg.ellipse(0, -31, 13, 5, Paint::outlined(l.trim, l.ink, 3));
    svg.path(PathBuilder().moveTo(18, -24).lineTo(16, 2).str(), Paint::line(lit, 3, 0.8));
    svg.endGroup();
}

// A style's position in the list names its folder, so the style at index 2 is saved under
// Sprites/Archer/2/. Reordering the list or inserting into it therefore moves the pictures of
// later outfits to other folders. The rig is written once after the loop, because it does not
// depend on the outfit.
void ArcherArt::paint(ArtContext& ctx) {
    const auto& styles = outfitStyles();
    for (size_t i = 0; i < styles.size(); ++i) {
        const std::string dir = "Sprites/Archer/" + std::to_string(i) + "/";
        paintHead(ctx, styles[i], dir + "head");
        paintBody(ctx, styles[i], dir + "body");
        paintShoulder(ctx, styles[i], dir + "shoulder");
        paintArm(ctx, styles[i], dir + "arm");
        paintUpperLeg(ctx, styles[i], dir + "upper_leg");
        paintLowerLeg(ctx, styles[i], dir + "lower_leg");
        paintFoot(ctx, styles[i], dir + "foot");
        paintHip(ctx, styles[i], dir + "hip");
        paintFrontBody(ctx, styles[i], dir + "front_body");
    }
    paintRig(ctx);
}

void ArcherArt::paintRig(ArtContext& ctx) {
    // A part without a parent is written with a dash in the parent's place, so the root still
    // fills that field.
    for (const ArcherRig::Part& part : ArcherRig::Parts())
        ctx.writer.addJoint({part.node, part.parent ? part.parent : "-", part.sprite, double(part.x),
                             double(part.y), part.order});
    // Heights here grow upwards, the opposite of the drawings: the ground lies at a negative
    // offset below the hip, and the top of the head 52 above its joint.
    ctx.writer.addPoint("Ground", "Hip", 0, -ArcherRig::kHipHeightPx);
    ctx.writer.addPoint("HeadTop", "Head", 0, 52);
    // Standing with the bow drawn level: the bow arm points ahead, the string hand is pulled back to the
    // chest, and the bow is turned upright again against its arm.
    const std::pair<const char*, double> aim[] = {
        {"ShoulderR", 90}, {"Bow", -90}, {"ShoulderL", 88}, {"ArmL", 168}, {"Leg1L", -10},
        {"Leg2L", 6},      {"FootL", 4}, {"Leg1R", 12},     {"Leg2R", -8}, {"FootR", -4}};
    // Angles are in degrees and add up along a chain of joints. Each leg is chosen to cancel out,
    // -10 + 6 + 4 on the left and 12 - 8 - 4 on the right, so both feet stay level. Changing a
    // thigh or shin angle means correcting the foot by the same amount.
    for (const auto& [node, degrees] : aim) ctx.writer.addPose("aim", node, degrees);
}

}  // namespace fw::tools
