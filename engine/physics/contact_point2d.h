#pragma once
#include <glm/glm.hpp>

namespace fw {

/// One point where two colliders touch, in world units.
struct ContactPoint2D {
    glm::vec2 point{0.0f};
    /// Unit normal pointing from the other collider towards the one that receives the message.
    glm::vec2 normal{0.0f};
    /// Negative when the shapes overlap, in metres.
    float separation = 0.0f;
};

}  // namespace fw
