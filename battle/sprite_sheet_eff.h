#pragma once
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Image;
class SpriteRenderer;
}  // namespace fw

namespace fletchwold {

/// A flip-book: every `Speed` seconds of game time the next of `Sprites` (after the last, the first
/// again) goes on the sprite renderer and on the interface image, each if set. Nothing changes before
/// the first step, so what shows first is whatever the picture was set to; the first frame stepped to
/// is frame 1.
class SpriteSheetEff : public BaseController {
  public:
    fw::Ref<fw::SpriteRenderer> SpriteRenderer;
    fw::Ref<fw::Image> Image;
    /// The frames, in order.
    std::vector<fw::SpritePtr> Sprites;
    /// Seconds per frame.
    float Speed = 0.1f;

    std::string TypeName() const override { return "SpriteSheetEff"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Update() override;

  private:
    int _currentSprite = 0;
    float _time = 0.0f;
};

}  // namespace fletchwold
