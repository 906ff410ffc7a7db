#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "menus/tdialog.h"

namespace fw {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace fw

namespace fletchwold {

class ArmorItem;
struct PropertyInfo;

/// Crafting: raises an item by one star by sacrificing three items of its type whose star is at least
/// its own, for gems. The evolution is applied together with the payment (the chosen item keeps its
/// identity, level, rank and worn state, and the three materials leave the inventory); then the four
/// items fly together into the result slot (about 2.1 s), which only shows it. Nothing starts another
/// craft while they fly; closing the dialog cuts the flight short.
class DialogCraft : public TDialog {
  public:
    static constexpr int MaterialCount = 3;

    fw::Ref<fw::Button> ButtonBack, ButtonCraft;
    fw::Ref<fw::Text> TextPrice;
    fw::Ref<fw::RectTransform> PropertyParent;
    std::string ArmorItemPrefab = "Prefabs/ArmorItem";
    /// The tiles built now, owned by the dialog.
    std::vector<fw::Ref<ArmorItem>> ListArmorItems;
    fw::Ref<ArmorItem> ArmorCraft;
    std::array<fw::Ref<ArmorItem>, MaterialCount> ArmorMaterial;
    fw::Ref<ArmorItem> ArmorResult;
    /// Stands in the result place until a result exists.
    fw::Ref<fw::GameObject> GoUnknow;
    /// Orb templates by rank tier (4).
    std::vector<std::string> OrbEffects;
    /// Not filled by the game.
    fw::Ref<fw::Text> TextDetail;

    /// Opens empty.
    void Show() override;
    /// Opens with `propertyInfo` chosen and the list filtered for it.
    void Show(std::shared_ptr<PropertyInfo> propertyInfo);
    void Hide() override;
    void InitItems();
    void ResetCraft();
    /// Redraws the selection and the tiles (the levels of items upgraded meanwhile); during a craft
    /// only the tiles' levels.
    void RefeshInfo();
    /// The chosen tile and the three material tiles are all on screen.
    bool AvailCraft() const;
    /// Pays nothing itself: applies the evolution of the paid-for selection at once and starts the orbs.
    void BeginCraft();
    /// The end of the craft's animation (or its cut): the result shown, the list rebuilt.
    void CraftDone();
    /// A craft has been paid for and its orbs are still flying.
    bool IsCrafting() const { return _isCraft; }

    std::string TypeName() const override { return "DialogCraft"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void TapTile(const std::shared_ptr<PropertyInfo>& item);
    void RequestCraft();
    void ClearSelection();
    /// The chosen item one star up, the materials out of the inventory.
    void ApplyCraft();
    /// An orb of `tier` on the dialogs' canvas at the place of `from`, outside this dialog; kept in
    /// _orbs so a cut craft removes it.
    fw::GameObject* CreateOrb(int tier, const ArmorItem& from);

    std::shared_ptr<PropertyInfo> _propertyCraft;
    std::array<std::shared_ptr<PropertyInfo>, MaterialCount> _propertyMaterial;
    std::vector<fw::Ref<fw::GameObject>> _orbs;
    bool _isCraft = false;
    int _price = 0;
};

}  // namespace fletchwold
