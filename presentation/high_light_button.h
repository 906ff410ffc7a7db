#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace fw {
class Image;
}

namespace fletchwold {

/// Draws the eye to a button: its icon swells to 1.07 and back (0.35 s each way) once every second.
class HighLightButton : public BaseController {
  public:
    fw::Ref<fw::Image> ImageIcon;

    std::string TypeName() const override { return "HighLightButton"; }

  protected:
    void Start() override;

  private:
    fw::Routine Pulse();
};

}  // namespace fletchwold
