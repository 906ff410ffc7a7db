#pragma once
#include <glm/vec2.hpp>

namespace fletchwold {

/// Shared plane geometry.
class Utilss {
  public:
    /// The clockwise angle from `v1` to `v2` in degrees, in [0, 360): the unsigned angle between them
    /// when turning from `v1` to `v2` is clockwise or the vectors are parallel, otherwise 360 minus it.
    /// A zero-length vector gives 0.
    static float AngleBetweenVectors(glm::vec2 v1, glm::vec2 v2);
};

}  // namespace fletchwold
