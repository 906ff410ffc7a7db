#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/render/color.h"

namespace fletchwold {

/// Cycles the colour of the object's sprite (or, without one, its interface image) to `ToColor` and back,
/// forever, on game time.
class ColorYoyoEffect : public BaseController {
  public:
    /// Seconds of one change of colour.
    float Speed = 1.0f;
    fw::Color ToColor = fw::Color::White();

    std::string TypeName() const override { return "ColorYoyoEffect"; }

  protected:
    void Start() override;
};

}  // namespace fletchwold
