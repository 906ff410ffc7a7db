#pragma once

#include <array>
#include <string>

namespace fw::tools {

// One catalogued sprite. The pivot is normalized from the bottom-left corner (0..1); `border` is the
// nine-slice inset in pixels as left, bottom, right, top, all zero when the sprite is not sliced.
struct SpriteEntry {
    std::string path;
    int width = 0;
    int height = 0;
    double pivotX = 0.5;
    double pivotY = 0.5;
    double pixelsPerUnit = 100.0;
    std::array<int, 4> border{0, 0, 0, 0};
};

}  // namespace fw::tools
