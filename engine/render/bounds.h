#pragma once
#include <glm/glm.hpp>

namespace fw {

/// An axis-aligned box in world units.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
    /// Whether the point lies inside in x and y (2D drawing ignores depth).
    bool Contains2D(const glm::vec2& point) const {
        const glm::vec3 low = min(), high = max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    /// The box around a set of points.
    template <class It>
    static Bounds Around(It first, It last) {
        if (first == last) return {};
        glm::vec3 low = *first, high = *first;
        for (It it = first; it != last; ++it) {
            low = glm::min(low, glm::vec3(*it));
            high = glm::max(high, glm::vec3(*it));
        }
        return {(low + high) * 0.5f, high - low};
    }
};

}  // namespace fw
