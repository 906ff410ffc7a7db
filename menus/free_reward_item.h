#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// A free reward of the shop: gold or gems for watching a rewarded advertisement, five times a day.
class FreeRewardItem : public BaseController {
  public:
    /// 0 gold, 1 gems.
    int Type = 0;
    /// The amount per advertisement (the shop sets the gold reward's; the gem reward's is the scene's).
    int Value = 0;
    fw::Ref<fw::Text> TextValue, TextRemain;
    /// Carries a transparency group and, inside it, a flashing highlight named "FlashEfffect".
    fw::Ref<fw::Button> Button;
    /// The pictures that fly, and their destination.
    fw::Ref<fw::Image> GoldIcon, GemIcon;

    void SetValue(int value);
    /// Today's remaining count; the button greys out at 0.
    void UpdateRemain();

    std::string TypeName() const override { return "FreeRewardItem"; }

  protected:
    void Awake() override;

  private:
    int& Remaining() const;
    void Claim();
    void Reward();
};

}  // namespace fletchwold
