#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/art_gen/rig_joint.h"
#include "tools/art_gen/sprite_entry.h"
#include "tools/art_gen/svg_document.h"

namespace fw::tools {

// Writes sprites under the assets root and keeps the catalogue of everything written.
class ArtWriter {
  public:
    static constexpr double kWorldPixelsPerUnit = 100.0;
    // Interface sprites keep the usual 100 pixels per unit, so on a canvas one sprite pixel is one canvas
    // unit.
    static constexpr double kInterfacePixelsPerUnit = 100.0;

    explicit ArtWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // `pivotX`, `pivotY` are in the document's pixels (y down, as drawn); the catalogue stores them
    // normalized from the bottom-left.
    void save(const std::string& path, const SvgDocument& svg, double pivotX, double pivotY,
              double pixelsPerUnit, std::array<int, 4> border = {0, 0, 0, 0});
    void addJoint(const RigJoint& joint) { joints_.push_back(joint); }
    // A named point on a part (bow string ends, arrow nock), in pixels from that part's pivot, y up.
    void addPoint(const std::string& name, const std::string& node, double x, double y);
    // One node's local rotation (degrees, counter-clockwise) in a named pose of the rig.
    void addPose(const std::string& pose, const std::string& node, double degrees);

    bool writeCatalogue(const std::string& file) const;
    bool ok() const { return failures_ == 0; }

  private:
    struct NamedPoint {
        std::string name;
        std::string node;
        double x;
        double y;
    };

    struct PoseAngle {
        std::string pose;
        std::string node;
        double degrees;
    };

    std::filesystem::path root_;
    std::vector<SpriteEntry> entries_;
    std::vector<RigJoint> joints_;
    std::vector<NamedPoint> points_;
    std::vector<PoseAngle> poses_;
    int failures_ = 0;
};

}  // namespace fw::tools
