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
    /// The tiles built now, owned by the dialog (destroyed when the list is rebuilt).
    std::vector<fw::Ref<ArmorItem>> ListArmorItems;
    /// The three slots.
    fw::Ref<ArmorItem> Armor, Bow, Ring;
    fw::Ref<fw::Text> TextHP, TextDamage, TextMana;
    fw::Ref<fw::Slider> SliderHP, SliderDamage, SliderMana;

    /// Opens the dialog with the inventory sorted and listed anew.
    void Show() override;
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

  private:
    void BuildList();
};

}  // namespace fletchwold
