#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Image;
}

namespace fletchwold {

/// A shine that sweeps across an image, right to left, after a pause, forever: `Flash` starts just
/// past the right edge of `Image` and slides to the left edge over `time` seconds (linear), after
/// `timeDelay` seconds of pause before each sweep. With the defaults one sweep every 3 seconds.
class FlashEfffect : public BaseController {
  public:
    /// The area the shine crosses (its rectangle's width sets the path).
    fw::Ref<fw::Image> Image;
    /// The shine.
    fw::Ref<fw::Image> Flash;
    /// Seconds per sweep.
    float time = 1.5f;
    /// Seconds of pause before each sweep.
    float timeDelay = 1.5f;

    /// Puts `image` past the right edge and starts its sweep; each sweep ends by starting the next.
    void StartFlashEffect(fw::Image* image);

    std::string TypeName() const override { return "FlashEfffect"; }

  protected:
    void Start() override;
};

}  // namespace fletchwold
