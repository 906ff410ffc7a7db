#pragma once
#include <glm/glm.hpp>

namespace fw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen during this frame.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  ///< screen pixels, origin top-left, y down
    TouchPhase phase = TouchPhase::Stationary;
};

}  // namespace fw
