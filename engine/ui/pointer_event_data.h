#pragma once
#include <glm/glm.hpp>

namespace fw {

/// What a widget learns about a pointer event. Positions are screen pixels, origin top-left, y down.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  ///< since the previous event of this pointer
};

}  // namespace fw
