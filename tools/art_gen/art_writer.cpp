/*
 * Turns finished drawings into SVG files and keeps a record of them for a text catalogue. Each
 * save writes one picture and appends its entry, while joints, points and poses are only collected
 * in memory until the catalogue is written, so that call has to come last. Both kinds of output
 * pass through the same compare-then-write helper. A picture that cannot be written is counted and
 * the run goes on, so the caller learns of it from ok().
 */
#include "tools/art_gen/art_writer.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/art_gen/svg_number.h"

namespace fw::tools {

namespace {
// Leaves an unchanged file alone, so a rebuild does not make everything downstream stale.
bool writeIfChanged(const std::filesystem::path& file, const std::string& text) {
    {
        // Binary mode on both sides keeps the comparison byte for byte. The inner block closes
        // this stream before the same file is opened for writing.
        std::ifstream in(file, std::ios::binary);
        // A missing file leaves the stream in a failed state, so it counts as changed and is
        // written below.
        if (in && std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text)
            return true;
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}
}  // namespace

void ArtWriter::save(const std::string& path, const SvgDocument& svg, double pivotX, double pivotY,
                     double pixelsPerUnit, std::array<int, 4> border) {
    // The extension is appended to the string, not set with replace_extension, so a dot inside a
    // name survives.
    const auto file = root_ / (path + ".svg");
    if (!writeIfChanged(file, svg.str())) {
        std::fprintf(stderr, "fw_art_gen: cannot write %s\n", file.c_str());
        ++failures_;
    }
    SpriteEntry e;
    e.path = path;
    e.width = svg.width();
    e.height = svg.height();
    // The y axis flips here: the tower's pivot (85, 376) in a 170 by 380 picture becomes 0.5 and 1
    // - 376/380, about 0.0105.
    e.pivotX = pivotX / svg.width();
    e.pivotY = 1.0 - pivotY / svg.height();
    e.pixelsPerUnit = pixelsPerUnit;
    e.border = border;
    entries_.push_back(e);
}

void ArtWriter::addPoint(const std::string& name, const std::string& node, double x, double y) {
    points_.push_back({name, node, x, y});
}

void ArtWriter::addPose(const std::string& pose, const std::string& node, double degrees) {
    poses_.push_back({pose, node, degrees});
}

// A failure here shows only in the return value and is not added to failures_, so ok() alone does
// not cover it.
bool ArtWriter::writeCatalogue(const std::string& file) const {
    std::ostringstream out;
    out << "# Fletchwold sprite catalogue, written by fw_art_gen. Paths are relative to the assets root,\n"
           "# without extension (the file is <path>.svg). Pivots are normalized from the bottom-left "
           "corner.\n"
           "# sprite <path> <width px> <height px> <pivot x> <pivot y> <pixels per unit> "
           "<slice left> <slice bottom> <slice right> <slice top>\n";
    for (const SpriteEntry& e : entries_) {
        // Fields are separated by spaces without quoting, so a path or node name must not contain
        // one.
        out << "sprite " << e.path << ' ' << e.width << ' ' << e.height << ' ' << svgNumber(e.pivotX, 4)
            << ' ' << svgNumber(e.pivotY, 4) << ' ' << svgNumber(e.pixelsPerUnit);
        for (int b : e.border) out << ' ' << b;
        out << '\n';
    }
    out << "# joint <node> <parent> <sprite part> <x px> <y px> <order>: the node's pivot in pixels from "
           "the\n"
           "# parent's pivot, x right, y up, at 100 px per unit; order draws low first.\n";
    for (const RigJoint& j : joints_)
        out << "joint " << j.node << ' ' << j.parent << ' ' << j.part << ' ' << svgNumber(j.x) << ' '
            << svgNumber(j.y) << ' ' << j.order << '\n';
    out << "# point <name> <node> <x px> <y px>: a named spot on a node, from its pivot, y up.\n";
    for (const NamedPoint& p : points_)
        out << "point " << p.name << ' ' << p.node << ' ' << svgNumber(p.x) << ' ' << svgNumber(p.y) << '\n';
    out << "# pose <name> <node> <degrees>: local rotation of a node in a named pose, counter-clockwise;\n"
           "# nodes a pose does not name stay at 0.\n";
    for (const PoseAngle& p : poses_)
        out << "pose " << p.pose << ' ' << p.node << ' ' << svgNumber(p.degrees) << '\n';
    return writeIfChanged(root_ / file, out.str());
}

}  // namespace fw::tools
