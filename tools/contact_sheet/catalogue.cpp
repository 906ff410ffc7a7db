/*
 * Parses a line-based text catalogue into sprites, joints, points and pose angles, then answers
 * lookups on them. The first word of a line picks the record type and the rest are
 * whitespace-separated fields, so names and paths cannot contain spaces. Loading is all or
 * nothing: the first bad line discards what was read.
 */
#include "tools/contact_sheet/catalogue.h"

#include <fstream>
#include <sstream>

namespace fw::tools {

std::optional<Catalogue> Catalogue::load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    Catalogue cat;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count as well, so the number in an error matches the text file.
        ++number;
        std::istringstream f(line);
        std::string kind;
        if (!(f >> kind) || kind[0] == '#') continue;
        // Stays false for an unknown kind, which is therefore reported as malformed too.
        bool ok = false;
        if (kind == "sprite") {
            SpriteEntry e;
            ok = static_cast<bool>(f >> e.path >> e.width >> e.height >> e.pivotX >> e.pivotY >>
                                   e.pixelsPerUnit >> e.border[0] >> e.border[1] >> e.border[2] >>
                                   e.border[3]);
            if (ok) cat.sprites_.push_back(e);
        } else if (kind == "joint") {
            RigJoint j;
            ok = static_cast<bool>(f >> j.node >> j.parent >> j.part >> j.x >> j.y >> j.order);
            if (ok) cat.joints_.push_back(j);
        } else if (kind == "point") {
            std::string name;
            Point p;
            ok = static_cast<bool>(f >> name >> p.node >> p.x >> p.y);
            // A repeated point name replaces the earlier one, whereas find() returns the first of
            // two sprites with the same path.
            if (ok) cat.points_[name] = p;
        } else if (kind == "pose") {
            std::string pose, node;
            double degrees = 0;
            ok = static_cast<bool>(f >> pose >> node >> degrees);
            if (ok) cat.poses_[pose + "/" + node] = degrees;
        }
        if (!ok) {
            error = file + ":" + std::to_string(number) + ": malformed '" + kind + "' line";
            return std::nullopt;
        }
    }
    return cat;
}

const SpriteEntry* Catalogue::find(const std::string& path) const {
    for (const SpriteEntry& e : sprites_)
        if (e.path == path) return &e;
    // Returned pointers refer into the catalogue itself, so they must not outlive it.
    return nullptr;
}

const Catalogue::Point* Catalogue::point(const std::string& name) const {
    const auto it = points_.find(name);
    return it == points_.end() ? nullptr : &it->second;
}

double Catalogue::poseAngle(const std::string& pose, const std::string& node) const {
    const auto it = poses_.find(pose + "/" + node);
    return it == poses_.end() ? 0.0 : it->second;
}

}  // namespace fw::tools
