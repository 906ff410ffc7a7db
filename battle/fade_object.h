#pragma once
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

/// An endless alpha pulse: the object's sprite renderer (or, without one, its interface image) fades to
/// `FadeTo` over `Speed` seconds and back, forever, on game time. Nothing without either.
class FadeObject : public BaseController {
  public:
    /// Seconds of one fade.
    float Speed = 1.0f;
    /// The alpha faded to.
    float FadeTo = 0.0f;

    std::string TypeName() const override { return "FadeObject"; }

  protected:
    void Start() override;
};

}  // namespace fletchwold
