#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

struct PropertyInfo;

/// The detail of one item: its stats and skills at its level, and the buttons to wear or remove it,
/// upgrade its level for gold, or, at the top level of its rank, send it to crafting. Works on the live
/// inventory item, so every change is in the saved game at once.
class DialogPropertyDetail : public Popup {
  public:
    fw::Ref<fw::Button> ButtonClose, ButtonEquip, ButtonUpgrade, ButtonEvolution;
    fw::Ref<fw::Text> TextTitle, TextLevel, TextHP, TextDMG, TextMana, TextSkill, TextUpgrade,
        TextPriceUpgrade;
    /// At least 6.
    std::vector<fw::Ref<fw::Image>> ImageStars;
    fw::Ref<fw::Image> ImageIcon, ImageIconBkg;
    /// By rank tier (4).
    std::vector<fw::SpritePtr> BkgSprites;

    using Popup::Show;
    void Show(std::shared_ptr<PropertyInfo> propertyInfo);
    /// Closes, then refreshes the equipment and crafting dialogs if they have been made.
    void Hide() override;
    void SetInfo(std::shared_ptr<PropertyInfo> propertyInfo);

    std::string TypeName() const override { return "DialogPropertyDetail"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void Equip();
    void Upgrade();
    void Evolution();

    std::shared_ptr<PropertyInfo> _propertyInfo;
    int _price = 0;
};

}  // namespace fletchwold
