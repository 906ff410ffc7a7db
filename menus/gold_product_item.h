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

/// A pack of gold sold for gems in the shop; every value is the scene's.
class GoldProductItem : public BaseController {
  public:
    /// Sets the size of the fly effect: Id x 5 + 10 coins.
    int Id = 0;
    /// Gems.
    int Price = 0;
    /// Gold.
    int Value = 0;
    fw::Ref<fw::Text> TextPrice, TextValue;
    fw::Ref<fw::Button> Button;
    /// The coin picture and the destination of the fly effect.
    fw::Ref<fw::Image> ImageCoin;

    std::string TypeName() const override { return "GoldProductItem"; }

  protected:
    void Awake() override;

  private:
    void Buy();
};

}  // namespace fletchwold
