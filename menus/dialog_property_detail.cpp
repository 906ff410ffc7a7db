/*
 * Shows one item and lets its buttons change that same object in place. SetInfo is the common
 * path: it stores the item, fills the texts, decides which buttons are visible and works out the
 * upgrade price, and both Show and Upgrade go through it. Equip changes the item and then closes
 * the dialog, because Hide is what makes the equipment and crafting dialogs refresh. Evolution
 * closes this dialog and the equipment dialog before it hands the item to crafting.
 */
#include "menus/dialog_property_detail.h"

#include <utility>

#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/armor_item.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"
#include "menus/pop_effect.h"
#include "menus/star_row.h"

namespace fletchwold {

namespace {
// An item of this many stars or fewer can still evolve.
constexpr int kLastEvolvingStar = 4;

const char* TypeTitle(PropertyType type) {
    switch (type) {
        case PropertyType::ARMOR:
            return "ARMOR";
        case PropertyType::BOW:
            return "BOW";
        case PropertyType::RING:
            return "RING";
    }
    // Reached only by a value outside the three cases, which leaves the title blank.
    return "";
}

void SetText(const fw::Ref<fw::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetVisible(const fw::Ref<fw::Button>& button, bool visible) {
    if (button) button->gameObject()->SetActive(visible);
}

/// The equipment dialog when it has been made and is on screen.
DialogArmor* ShownArmorDialog() {
    DialogManager* dialogs = GameController::DialogManager.Get();
    DialogArmor* armor = dialogs ? dialogs->_dialogArmor.Get() : nullptr;
    return armor && armor->gameObject()->activeSelf() ? armor : nullptr;
}
}  // namespace

fletchwold::DialogPropertyDetail* DialogManager::DialogPropertyDetail() {
    return Dialog(_dialogPropertyDetail, ArmorDetailPrefab);
}

void DialogPropertyDetail::Awake() {
    Popup::Awake();
    fw::Ref<DialogPropertyDetail> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonEquip)
        ButtonEquip->onClick().AddListener([self] {
            if (self) self->Equip();
        });
    if (ButtonUpgrade)
        ButtonUpgrade->onClick().AddListener([self] {
            if (self) self->Upgrade();
        });
    if (ButtonEvolution)
        ButtonEvolution->onClick().AddListener([self] {
            if (self) self->Evolution();
        });
}

void DialogPropertyDetail::Show(std::shared_ptr<PropertyInfo> propertyInfo) {
    Popup::Show();
    SetInfo(std::move(propertyInfo));
}

void DialogPropertyDetail::SetInfo(std::shared_ptr<PropertyInfo> propertyInfo) {
    _propertyInfo = std::move(propertyInfo);
    // A null item is stored but draws nothing; Equip and Upgrade then return without effect.
    if (!_propertyInfo) return;
    const PropertyInfo& item = *_propertyInfo;
    const CharacterProperty& property = item.CharacterProperty;
    if (ButtonEquip) {
        if (auto* label = ButtonEquip->gameObject()->GetComponentInChildren<fw::Text>(true)) {
            label->SetText(item.InUse ? TextData::UNEQUIP : TextData::EQUIP);
        }
    }
    SetText(TextTitle, TypeTitle(property.PropertyType));
    // Stars count from 0, so Star 0 asks for one picture and Star 5 for all six.
    StarRow::ShowFirst(ImageStars, property.Star + 1);
    // Level also counts from 0: with a MaxLevel() of 10, Level 0 is written as 1 and Level 9 as
    // 10.
    SetText(TextLevel, TextData::Format(TextData::LEVEL, {item.Level + 1, item.MaxLevel()}));
    SetText(TextHP, "+" + std::to_string(property.GetHPDisplay(item.Level)));
    SetText(TextDMG, "+" + std::to_string(property.GetDamageDisplay(item.Level)));
    SetText(TextMana, "+" + std::to_string(property.GetManaDisplay(item.Level)));
    SetText(TextSkill, item.GetSkillDes());
    // The top level is MaxLevel() - 1. With a MaxLevel() of 10, Level 8 can still be upgraded,
    // while Level 9 swaps the upgrade button for evolution.
    if (item.Level < item.MaxLevel() - 1) {
        SetText(TextUpgrade, TextData::UPGRADE);
        SetVisible(ButtonUpgrade, true);
        SetVisible(ButtonEvolution, false);
    } else {
        SetText(TextUpgrade, TextData::MAX_LEVEL);
        SetVisible(ButtonUpgrade, false);
        // Evolution() goes on to crafting only from a visible equipment dialog, so the button is
        // offered under the same condition.
        SetVisible(ButtonEvolution, property.Star <= kLastEvolvingStar && ShownArmorDialog() != nullptr);
    }
    if (ImageIcon) ImageIcon->SetSprite(ArmorItem::Icon(property));
    const int tier = item.RankId();
    // A tier without a sprite leaves the background as it was instead of indexing past the list.
    if (ImageIconBkg && tier >= 0 && tier < static_cast<int>(BkgSprites.size())) {
        ImageIconBkg->SetSprite(BkgSprites[tier]);
    }
    // Upgrade() charges this stored value, so the gold taken is the price last drawn.
    _price = DataManager::Instance().GetPriceUpgrade(item.Level, property.Star);
    SetText(TextPriceUpgrade, std::to_string(_price));
}

void DialogPropertyDetail::Hide() {
    Popup::Hide();
    DialogManager* dialogs = GameController::DialogManager.Get();
    if (!dialogs) return;
    // The stored references are read directly, and a null one means there is no dialog to refresh.
    if (DialogArmor* armor = dialogs->_dialogArmor.Get()) armor->RefeshInfo();
    if (DialogCraft* craft = dialogs->_dialogCraft.Get()) craft->RefeshInfo();
}

// Toggles the item after clearing InUse on the others of its type, so at most one item per type is
// worn. Putting on bow B takes off bow A; pressing the button again on B leaves no bow worn.
void DialogPropertyDetail::Equip() {
    if (!_propertyInfo) return;
    const PropertyType type = _propertyInfo->CharacterProperty.PropertyType;
    for (const auto& item : Preference::Instance().DataGame.PlayerInfo.PropertyInfo) {
        if (item != _propertyInfo && item->CharacterProperty.PropertyType == type) item->InUse = false;
    }
    _propertyInfo->InUse = !_propertyInfo->InUse;
    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_EQUIP);
    // Hiding comes last because it refreshes the other dialogs, which must see the new InUse
    // flags.
    Hide();
}

void DialogPropertyDetail::Upgrade() {
    // The null test comes first so that no gold is spent without an item, and a refused payment
    // leaves the level alone.
    if (!_propertyInfo || !DataManager::Instance().SpentGold(_price)) return;
    _propertyInfo->Level += 1;
    // Redraws the item and also renews _price for the next level, and may switch the buttons if
    // this was the last upgrade.
    SetInfo(_propertyInfo);
    if (TextLevel) PopEffect::Play(TextLevel->transform());
    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_UPGRADE);
}

void DialogPropertyDetail::Evolution() {
    // A local pointer keeps the item at hand while the dialogs close.
    std::shared_ptr<PropertyInfo> item = _propertyInfo;
    Hide();
    DialogArmor* armor = ShownArmorDialog();
    if (!armor || !item) return;
    armor->Hide();
    if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogCraft()->Show(item);
}

void DialogPropertyDetail::Inspect(fw::InspectWriter& out) const {
    out.Field("Price", _price);
    // -1 means no item, since real levels start at 0.
    out.Field("Level", _propertyInfo ? _propertyInfo->Level : -1);
}

}  // namespace fletchwold
