#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Transform;
}

namespace fletchwold {

/// Follows a transform at the offset it had at the first frame, catching up by a fixed fraction of the
/// distance per frame (so the lag depends on the frame rate), optionally facing it.
class PlayerFollow : public BaseController {
  public:
    fw::Ref<fw::Transform> PlayerTransform;
    /// Fraction of the way to the followed place covered per frame.
    float SmoothFactor = 0.5f;
    bool LookAtPlayer = false;

    std::string TypeName() const override { return "PlayerFollow"; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    glm::vec3 _cameraOffset{0.0f};
};

}  // namespace fletchwold
