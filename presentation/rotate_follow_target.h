#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Transform;
}

namespace fletchwold {

/// Turns the object's up axis towards a target (by default the player's archer, looked for once a second
/// until one exists), with a jitter of up to `RandomAngle` degrees drawn anew every frame.
class RotateFollowTarget : public BaseController {
  public:
    /// Largest jitter in degrees either side; 0 turns smoothly.
    int RandomAngle = 0;

    void SetTarget(fw::Transform* target);

    std::string TypeName() const override { return "RotateFollowTarget"; }

  protected:
    void Start() override { FindPlayer(); }
    void Update() override;

  private:
    void FindPlayer();

    fw::Ref<fw::Transform> _target;
    /// Fraction of the turn covered per second of game time.
    float _rotateSpeed = 2.0f;
    /// Seconds towards the next search for the archer.
    float _time = 0.0f;
};

}  // namespace fletchwold
