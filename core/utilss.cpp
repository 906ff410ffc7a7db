/*
 * Measures the clockwise turn between two plane vectors: the dot product gives its size, the sign
 * of the cross product its direction.
 */
#include "core/utilss.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace fletchwold {
namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

float UnsignedAngle(glm::vec2 from, glm::vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (!(lengths > 0.0f)) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would give NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kDegreesPerRadian;
}

}  // namespace

float Utilss::AngleBetweenVectors(glm::vec2 v1, glm::vec2 v2) {
    const float angle = UnsignedAngle(v1, v2);
    // From (1, 0) to (0, 1) this is 1, so 90 degrees becomes 360 - 90 = 270.
    const float cross = v1.x * v2.y - v1.y * v2.x;
    if (cross <= 0.0f) return angle;
    const float clockwise = 360.0f - angle;
    // A hair of a counter-clockwise turn would otherwise round to exactly 360.
    return clockwise < 360.0f ? clockwise : 0.0f;
}

}  // namespace fletchwold
