#pragma once
#include <glm/glm.hpp>

namespace fw {

class Collider2D;

/// The result of Physics2D::Raycast; reads false when nothing was hit. The collider pointer is valid until
/// the end of the frame at most (keep a Ref to hold on to it).
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};   ///< world point where the ray met the collider's surface
    glm::vec2 normal{0.0f};  ///< surface normal there
    float distance = 0.0f;   ///< from the ray's origin, in metres

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace fw
