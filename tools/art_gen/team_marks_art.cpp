#include "tools/art_gen/team_marks_art.h"

#include <string>

#include "tools/art_gen/archer_art.h"
#include "tools/art_gen/art_writer.h"
#include "tools/art_gen/path_builder.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

namespace {
constexpr double kPpu = ArtWriter::kWorldPixelsPerUnit;

// A war band round the head with its tails streaming back, and a sash from the near shoulder to the far
// hip. Each is painted in its part's box about its pivot, so it sits on that part as it moves.
void paintTeamBand(ArtContext& c, const std::string& path) {
    const fletchwold::ArcherRig::Part& head = ArcherArt::rigPart("head");
    SvgDocument svg(head.width, head.height);
    const std::string red = c("cloth_red"), ink = c.ink(), light = c("cloth_white");
    // Tails first, behind the knot at the back of the head.
    svg.path(PathBuilder()
                 .moveTo(14, 20)
                 .cubicTo(6, 20, 3, 26, 1, 32)
                 .lineTo(7, 31)
                 .cubicTo(8, 27, 11, 25, 15, 25)
                 .close()
                 .str(),
             Paint::outlined(c.dark(red, 0.2), ink, 2.5));
    svg.path(PathBuilder()
                 .moveTo(13, 22)
                 .cubicTo(6, 28, 6, 34, 6, 40)
                 .lineTo(11, 37)
                 .cubicTo(11, 32, 13, 28, 16, 25)
                 .close()
                 .str(),
             Paint::outlined(red, ink, 2.5));
    svg.path(PathBuilder()
                 .moveTo(11, 20)
                 .cubicTo(22, 13, 38, 11, 52, 16)
                 .lineTo(52, 23)
                 .cubicTo(38, 18, 22, 20, 12, 27)
                 .close()
                 .str(),
             Paint::outlined(red, ink, 3));
    svg.path(PathBuilder().moveTo(14, 22).cubicTo(24, 17, 38, 15, 50, 19).str(), Paint::line(light, 1.8));
    svg.circle(13, 23, 4, Paint::outlined(c.dark(red, 0.2), ink, 2.5));
    c.writer.save(path, svg, head.pivotX, head.pivotY, kPpu);
}

void paintTeamSash(ArtContext& c, const std::string& path) {
    const fletchwold::ArcherRig::Part& body = ArcherArt::rigPart("body");
    SvgDocument svg(body.width, body.height);
    const double ox = ArcherArt::kTorsoX, oy = ArcherArt::kTorsoY;
    const std::string red = c("cloth_red"), ink = c.ink();
    svg.path(PathBuilder()
                 .moveTo(ox + 33, oy + 8)
                 .lineTo(ox + 41, oy + 13)
                 .lineTo(ox + 20, oy + 50)
                 .lineTo(ox + 11, oy + 46)
                 .close()
                 .str(),
             Paint::outlined(red, ink, 2.5));
    svg.path(PathBuilder().moveTo(ox + 36, oy + 12).lineTo(ox + 17, oy + 46).str(),
             Paint::line(c("cloth_white"), 1.6));
    c.writer.save(path, svg, body.pivotX, body.pivotY, kPpu);
}

}  // namespace

void TeamMarksArt::paint(ArtContext& ctx) {
    paintTeamBand(ctx, "Sprites/Archer/Enemy/band");
    paintTeamSash(ctx, "Sprites/Archer/Enemy/sash");
}

}  // namespace fw::tools
