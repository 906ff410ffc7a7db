#pragma once
#include <glm/glm.hpp>

#include "engine/tween/rotate_mode.h"
#include "engine/tween/value_tween.h"

namespace fw {

/// A tween of Euler angles (degrees) that settles, when it starts, which way round it turns (see
/// RotateMode).
class RotationTween final : public ValueTween<glm::vec3> {
  public:
    RotationTween(Getter getter, Setter setter, glm::vec3 endDegrees, float duration, RotateMode mode);

  protected:
    void Startup() override;

  private:
    RotateMode mode_;
};

}  // namespace fw
