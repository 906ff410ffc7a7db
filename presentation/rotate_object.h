#pragma once
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

/// Spins its object about its own z axis.
class RotateObject : public BaseController {
  public:
    /// Degrees per second of game time (counter-clockwise when positive).
    float Speed = 0.0f;

    std::string TypeName() const override { return "RotateObject"; }

  protected:
    void Update() override;
};

}  // namespace fletchwold
