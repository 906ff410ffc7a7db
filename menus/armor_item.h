#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

struct CharacterProperty;
struct PropertyInfo;

/// The tile of one equipment item: its picture on the background of its rank tier, its stars and level.
/// Used by the equipment and crafting lists and their slots; the owning dialog sets what `Button` does.
class ArmorItem : public BaseController {
  public:
    /// The item shown (shared with the inventory, so the tile always shows the live item).
    std::shared_ptr<fletchwold::PropertyInfo> PropertyInfo;
    fw::Ref<fw::Image> ImageIcon;
    fw::Ref<fw::Text> TextLevel;
    /// At least 6: an item shows stars + 1 of them.
    std::vector<fw::Ref<fw::Image>> ImageStars;
    /// Background by rank tier (PropertyInfo::RankId, 4 sprites).
    fw::Ref<fw::Image> ImageBkg;
    std::vector<fw::SpritePtr> BkgSprites;
    /// The glow of the two top tiers.
    fw::Ref<fw::Image> ImageGlow;
    fw::SpritePtr EpicGLow, LegendGlow;
    fw::Ref<fw::Button> Button;
    /// Opens the detail popup for the tile's item.
    fw::Ref<fw::Button> ButtonInfo;
    /// Not filled by the game.
    fw::Ref<fw::Text> TextDes;

    /// The picture of an item by its kind and picture index; null when the sprite sets lack it.
    static fw::SpritePtr Icon(const CharacterProperty& property);

    /// Remembers the item and draws it.
    void SetInfo(std::shared_ptr<fletchwold::PropertyInfo> propertyInfo);
    /// Draws the remembered item again.
    void RefeshInfo();

    std::string TypeName() const override { return "ArmorItem"; }

  protected:
    void Awake() override;
};

}  // namespace fletchwold
