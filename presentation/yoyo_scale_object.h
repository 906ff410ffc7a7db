#pragma once
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

/// Pulses its object's scale to `ScaleTo` and back forever.
class YoyoScaleObject : public BaseController {
  public:
    /// Seconds of one change.
    float TimeScale = 1.0f;
    float ScaleTo = 1.0f;

    std::string TypeName() const override { return "YoyoScaleObject"; }

  protected:
    void Start() override;
};

}  // namespace fletchwold
