#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "engine/time/routine.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Image;
}  // namespace fw

namespace fletchwold {

class SpinItem;
struct PropertyInfo;

/// Opens a chest: every prize is drawn and credited as the chest opens (together with its price, paid
/// just before), then the chest squashes, swells and tilts while 3 (common) or 5 (rare, legend) prize
/// cards fly out from 0.55 s on; the animation only shows what was already credited.
class DialogOpenChest : public Popup {
  public:
    /// What one prize card holds.
    struct Prize {
        /// 0 gold, 1 gems, 2 energy, 3 mana, 4 ring, 5 armor, 6 bow.
        int Kind = 0;
        /// The amount of a currency prize; the star of an item prize.
        int Value = 0;
    };

    fw::Ref<fw::Image> ImageChest;
    /// Chest pictures by type.
    std::vector<fw::SpritePtr> BoxSprites;
    /// At least 5 prize tiles.
    std::vector<fw::Ref<SpinItem>> SpinItems;
    fw::Ref<fw::Button> ButtonClose;

    using Popup::Show;
    /// Opens chest `typeBox` (0 common, 1 rare, 2 legend).
    void Show(int typeBox);
    /// Draws and credits the prizes of the chest being opened.
    void InitItem();
    /// The prizes of the last opening, in card order.
    const std::vector<Prize>& Prizes() const { return _prizes; }

    std::string TypeName() const override { return "DialogOpenChest"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    fw::Routine Opening();
    Prize DrawPrize(int multiplier) const;
    /// Credits the prize; the item made for an item prize, else null.
    std::shared_ptr<PropertyInfo> Credit(const Prize& prize);
    /// Draws prize `index` on its tile, which comes out of the chest.
    void ShowPrize(int index);
    /// A currency prize's icons fly from its card to the balance bar on screen, if any.
    void FlyToBar(int index) const;
    int PrizeCount() const;

    int _typeBox = 0;
    /// Weights of gold, gems, energy, mana, ring, armor, bow.
    std::vector<int> _probability{30, 10, 15, 15, 10, 10, 10};
    std::vector<Prize> _prizes;
    /// The item of each prize of _prizes (null for a currency).
    std::vector<std::shared_ptr<PropertyInfo>> _items;
};

}  // namespace fletchwold
