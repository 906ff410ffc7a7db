#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "menus/tdialog.h"

namespace fw {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace fw

namespace fletchwold {

class ArmorItem;
class PlayerUI;
struct PropertyInfo;

/// The equipment dialog: the inventory list, the three worn items in their slots, the archer dressed in
/// them with the resulting health, damage and mana, and an automatic choice of the best items.
class DialogArmor : public TDialog {
  public:
    fw::Ref<fw::Button> ButtonBack, ButtonAutoEquip;
    fw::Ref<fletchwold::PlayerUI> PlayerUi;
    /// The container of the inventory list and the template of one tile.
    fw::Ref<fw::RectTransform> PropertyParent;
    std::string ArmorItemPrefab = "Prefabs/ArmorItem";
    /// The tiles built now, in list order, owned by the dialog (destroyed when the list is rebuilt or the
    /// dialog closes). The list is built a page at a time as it is scrolled down to.
    std::vector<fw::Ref<ArmorItem>> ListArmorItems;
    /// Tiles built at the opening and each time the view nears the end of those built: several screens
    /// of them, so a full inventory's thousands of tiles are only made if scrolled through.
    static constexpr size_t kTilesPerPage = 120;
    /// The three slots.
    fw::Ref<ArmorItem> Armor, Bow, Ring;
    fw::Ref<fw::Text> TextHP, TextDamage, TextMana;
    fw::Ref<fw::Slider> SliderHP, SliderDamage, SliderMana;

    /// Opens the dialog with the inventory sorted and listed anew.
    void Show() override;
    /// Closes the dialog and lets go of its tiles.
    void Hide() override;
    /// Slots, list visibility, totals and the archer.
    void RefeshInfo();
    /// Draws a worn item in the slot of its type and shows that slot.
    void CheckInUseArmor(const std::shared_ptr<PropertyInfo>& propertyInfo);
    /// Wears the best item of each type: the highest star, then the higher score.
    void AutoEquip();

    std::string TypeName() const override { return "DialogArmor"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;
    /// Builds the next page of tiles when the view nears the end of the built ones.
    void Update() override;

  private:
    void BuildList();
    /// The next page of tiles, after those built.
    void AddTiles();
    void ClearList();
    /// Items of the inventory (in list order) that have a tile.
    size_t _listed = 0;
    /// Tiles were built or shown/hidden since the grid last laid them out: the paging check needs this
    /// frame's height, the grid's own layout comes only after the updates.
    bool _tilesChanged = false;
};

}  // namespace fletchwold
