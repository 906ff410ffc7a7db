#pragma once

#include <string>

namespace fw::tools {

// Where one drawn part of the archer sits on its parent: the child's pivot, in pixels from the parent's
// pivot (x right, y up, 100 px = 1 world unit), with the part's drawing order (higher is nearer).
struct RigJoint {
    std::string node;    // the renderer's name without its prefix: Head, ShoulderL, Leg2R, Bow ...
    std::string parent;  // "-" for the root
    std::string part;    // the sprite file of the set it shows: head, shoulder, bow ...
    double x = 0.0;
    double y = 0.0;
    int order = 0;
};

}  // namespace fw::tools
