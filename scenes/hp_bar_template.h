#pragma once
#include <glm/glm.hpp>
#include <string>

namespace fw {
class Transform;
}

namespace fletchwold {

class HPBar;

/// The health bar drawn over an actor: a sliced background and a sliced fill of the same size, over the
/// battlefield's actors.
class HpBarTemplate {
  public:
    /// A bar "HpBar" under `parent` at local `at`, `size` world units, filled with the sprite `fill`.
    static HPBar* Build(fw::Transform* parent, const glm::vec3& at, const glm::vec2& size,
                        const std::string& fill);
};

}  // namespace fletchwold
