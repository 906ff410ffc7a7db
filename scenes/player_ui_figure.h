#pragma once
#include <glm/glm.hpp>

namespace fw {
class Transform;
}

namespace fletchwold {

class PlayerUI;

/// The archer's portrait for the menus: the fifteen parts of the art rig as interface images, standing
/// in the rig's rest pose, with the bow's arrow nocked.
class PlayerUIFigure {
  public:
    /// A "PlayerUI" object under `parent` with its feet at `feet` (canvas units from the parent's centre),
    /// drawn `scale` times the rig's size (about 170 units tall at 1).
    static PlayerUI* Build(fw::Transform* parent, const glm::vec2& feet, float scale);
};

}  // namespace fletchwold
