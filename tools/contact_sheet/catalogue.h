#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/art_gen/rig_joint.h"
#include "tools/art_gen/sprite_entry.h"

namespace fw::tools {

// The sprite catalogue written by fw_art_gen, read back: sprites, the archer rig, its points and poses.
class Catalogue {
  public:
    struct Point {
        std::string node;
        double x;
        double y;
    };

    // Empty when the file is missing or a line is malformed; `error` then says which.
    static std::optional<Catalogue> load(const std::string& file, std::string& error);

    const std::vector<SpriteEntry>& sprites() const { return sprites_; }
    const SpriteEntry* find(const std::string& path) const;
    const std::vector<RigJoint>& joints() const { return joints_; }
    const Point* point(const std::string& name) const;
    // Local rotation of `node` in `pose`; 0 for nodes the pose leaves alone.
    double poseAngle(const std::string& pose, const std::string& node) const;

  private:
    std::vector<SpriteEntry> sprites_;
    std::vector<RigJoint> joints_;
    std::map<std::string, Point> points_;
    std::map<std::string, double> poses_;  // "pose/node" -> degrees
};

}  // namespace fw::tools
