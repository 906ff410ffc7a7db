#pragma once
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

/// Opens a chest: the chest squashes, swells and tilts while 3 (common) or 5 (rare, legend) prize cards
/// fly out; every prize is drawn and credited 0.55 s after the opening starts, whether or not the rest of
/// the animation is watched.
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
    /// Credits the prize and draws it on tile `index`.
    void Credit(const Prize& prize, int index);
    /// A currency prize's icons fly from its card to the balance bar on screen, if any.
    void FlyToBar(int index) const;
    int PrizeCount() const;

    int _typeBox = 0;
    /// Weights of gold, gems, energy, mana, ring, armor, bow.
    std::vector<int> _probability{30, 10, 15, 15, 10, 10, 10};
    std::vector<Prize> _prizes;
};

}  // namespace fletchwold
