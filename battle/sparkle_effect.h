#pragma once
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Image;
class RectTransform;
}  // namespace fw

namespace fletchwold {

/// Stars twinkling inside its own rectangle: `NumSparkle` images of `SpriteSparkle`, each growing to a
/// random size and fading in and out at a random place, then reappearing elsewhere, forever, on game
/// time. There are always exactly `NumSparkle` stars.
class SparkleEffect : public BaseController {
  public:
    fw::SpritePtr SpriteSparkle;
    int NumSparkle = 3;
    /// The area; its own object's rectangle.
    fw::Ref<fw::RectTransform> RectTransform;
    /// The largest scale a star grows to.
    float MaxSizeSparkle = 0.7f;

    std::string TypeName() const override { return "SparkleEffect"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    /// One twinkle of `star` at a new place; its end starts the next.
    void Twinkle(fw::Image* star);

    std::vector<fw::Ref<fw::Image>> _sparkles;
};

}  // namespace fletchwold
