#pragma once
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "core/character_property.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/spin_type.h"

namespace fw {
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// A prize tile of the lucky spin and the chest popup: an amount of a currency, or an equipment item
/// with its stars, on a card with a highlight.
class SpinItem : public BaseController {
  public:
    /// The tile's card (the chest popup flies it in).
    fw::Ref<fw::Image> Background;
    fw::Ref<fw::Image> ImageIcon;
    /// The icons of the currency prizes, indexed by SpinType.
    std::vector<fw::SpritePtr> IconSprites;
    fw::Ref<fw::Text> TextValue;
    /// At least six; an item shows its star + 1 of them.
    std::vector<fw::Ref<fw::Image>> ImageStars;
    /// The highlight of the spin.
    fw::Ref<fw::Image> ImageFocus;

    fletchwold::SpinType SpinType = fletchwold::SpinType::GOLD;
    int Value = 0;
    /// The item of an item prize.
    fletchwold::CharacterProperty CharacterProperty;
    /// Set in the scene; the game does not read it.
    int Id = 0;

    /// A currency prize: its kind, amount ("+" and the amount) and icon; focus and stars hidden.
    void SetInfo(fletchwold::SpinType spinType, int value);
    /// An item prize: its picture and star + 1 stars; focus and amount hidden.
    void SetInfo(const fletchwold::CharacterProperty& characterProperty);
    /// Shows or hides the highlight.
    void SetFocus(bool focus);

    std::string TypeName() const override { return "SpinItem"; }
    void Inspect(fw::InspectWriter& out) const override;
};

}  // namespace fletchwold
