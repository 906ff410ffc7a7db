#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/base_controller.h"
#include "engine/time/routine.h"

namespace fletchwold {

/// Shakes its object (typically a camera) around the place it rested at on its first frame, and lets it
/// settle back at `ReturnToNormalSpeed`. Shakes may overlap; their offsets add up.
class MyShaker : public BaseController {
  public:
    struct Parameters {
        /// Largest offset of the first frame, in the object's local units.
        float Force = 1.0f;
        /// Seconds of game time.
        float Duration = 0.5f;
        /// Factor applied to the force after every frame.
        float Damper = 0.98f;
    };

    /// Fraction of the way back to rest covered per second.
    float ReturnToNormalSpeed = 8.0f;

    void Shake(float force, float duration, float damper);
    void Shake(const Parameters& parameters);

    std::string TypeName() const override { return "MyShaker"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    fw::Routine Shaking(float force, float duration, float damper);

    glm::vec3 _startPosition{0.0f};
};

}  // namespace fletchwold
