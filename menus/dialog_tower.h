#pragma once
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// The tower upgrade: the tower's level, health and the gold price of the next level, one level per
/// purchase, without a highest level.
class DialogTower : public Popup {
  public:
    fw::Ref<fw::Button> ButtonClose, ButtonUpgrade;
    fw::Ref<fw::Text> TextLevel, TextHP, TextPriceUpgrade;
    /// At least 6: the tower's tier, one star per ten levels.
    std::vector<fw::Ref<fw::Image>> ImageStars;
    /// Scene pictures the game does not change.
    fw::Ref<fw::Image> ImageCurrentTower, ImageTowers;
    fw::Ref<fw::Text> TextUgrrade;

    void Show() override;
    void InitInfo();

    std::string TypeName() const override { return "DialogTower"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void Upgrade();

    int _price = 0;
};

}  // namespace fletchwold
