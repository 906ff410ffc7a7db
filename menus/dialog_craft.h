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
/// its own, for gems. The four items fly together into the result slot (about 2.1 s); the chosen item
/// keeps its identity, level, rank and worn state, and the three materials leave the inventory.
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
    void RefeshInfo();
    /// The chosen tile and the three material tiles are all on screen.
    bool AvailCraft() const;
    void BeginCraft();
    void CraftDone();

    std::string TypeName() const override { return "DialogCraft"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void TapTile(const std::shared_ptr<PropertyInfo>& item);
    void RequestCraft();
    void ClearSelection();
    /// An orb of `tier` on the dialogs' canvas at the place of `from`, outside this dialog.
    fw::GameObject* CreateOrb(int tier, const ArmorItem& from) const;

    std::shared_ptr<PropertyInfo> _propertyCraft;
    std::array<std::shared_ptr<PropertyInfo>, MaterialCount> _propertyMaterial;
    bool _isCraft = false;
    int _price = 0;
};

}  // namespace fletchwold
