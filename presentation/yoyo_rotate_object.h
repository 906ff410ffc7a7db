#pragma once
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

/// Rocks its object about the view axis between two angles forever, after a first delay.
class YoyoRotateObject : public BaseController {
  public:
    /// Seconds before the first swing.
    float TimeDelay = 0.0f;
    /// Seconds of one swing.
    float TimeRotate = 1.0f;
    /// Degrees.
    float BeginAngle = 0.0f;
    float EndAngle = 0.0f;

    std::string TypeName() const override { return "YoyoRotateObject"; }

  protected:
    void Start() override;
};

}  // namespace fletchwold
