#pragma once
#include <glm/glm.hpp>

namespace fw {

/// An axis-aligned box in world units (metres).
struct Bounds2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 center() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

}  // namespace fw
