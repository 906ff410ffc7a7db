/*
 * Shows the player's inventory as tiles and the worn items in three slots. The InUse flags on the
 * items in PlayerInfo decide what is worn: AutoEquip rewrites them, and RefeshInfo derives the
 * slots, tile visibility, totals and archer from them. Show sorts the inventory, builds the first
 * page of tiles and then refreshes; Update adds further pages as the view nears the end. _listed
 * is an index into the sorted inventory, so that order must not change while tiles are standing.
 */
#include "menus/dialog_armor.h"

#include <algorithm>
#include <functional>

#include "battle/player_ui.h"
#include "core/cut_towards_zero.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menus/armor_item.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_property_detail.h"
#include "menus/main_controller.h"
#include "menus/menu_services.h"

namespace fletchwold {

namespace {
constexpr float kSliderTime = 0.3f;

PlayerInfo& Player() { return Preference::Instance().DataGame.PlayerInfo; }

void ShowDetail(const std::shared_ptr<PropertyInfo>& item) {
    if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogPropertyDetail()->Show(item);
}

// The listener reads the slot's PropertyInfo at the click, so this one registration serves
// whichever item RefeshInfo later puts there.
void OpenSlotDetail(const fw::Ref<ArmorItem>& slot) {
    if (!slot || !slot->Button) return;
    slot->Button->onClick().AddListener([tile = slot] {
        if (tile && tile->PropertyInfo) ShowDetail(tile->PropertyInfo);
    });
}

void HideSlot(const fw::Ref<ArmorItem>& slot) {
    if (slot) slot->gameObject()->SetActive(false);
}

void TweenSlider(const fw::Ref<fw::Slider>& slider, float value) {
    if (!slider) return;
    // The slider itself is the tween's key: a refresh during the 0.3 s run removes the old tween,
    // so two never pull the bar towards different values.
    fw::Tweens::Kill(slider.Get());
    fw::Tweens::To([target = slider] { return target->value(); },
                   [target = slider](float v) { target->SetValue(v); }, value, kSliderTime)
        .SetTarget(slider.Get());
}

/// The best item of `type` in inventory order: the highest star wins, equal stars go to the strictly
/// higher score, and the first met wins a tie.
std::shared_ptr<PropertyInfo> Best(PropertyType type,
                                   const std::function<float(const PropertyInfo&)>& score) {
    std::shared_ptr<PropertyInfo> best;
    for (const auto& item : Player().PropertyInfo) {
        if (item->CharacterProperty.PropertyType != type) continue;
        const int star = item->CharacterProperty.Star;
        // A 4-star item scoring 10 beats a 3-star one scoring 50; a second 4-star item scoring 10
        // does not replace the first.
        if (!best || star > best->CharacterProperty.Star ||
            (star == best->CharacterProperty.Star && score(*item) > score(*best))) {
            best = item;
        }
    }
    return best;
}
}  // namespace

fletchwold::DialogArmor* DialogManager::DialogArmor() { return Dialog(_dialogArmor, ArmorPrefab); }

void DialogArmor::Awake() {
    TDialog::Awake();
    fw::Ref<DialogArmor> self(this);
    if (ButtonBack)
        ButtonBack->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonAutoEquip)
        ButtonAutoEquip->onClick().AddListener([self] {
            if (self) self->AutoEquip();
        });
    OpenSlotDetail(Armor);
    OpenSlotDetail(Bow);
    OpenSlotDetail(Ring);
}

void DialogArmor::Show() {
    TDialog::Show();
    BuildList();
    RefeshInfo();
}

void DialogArmor::ClearList() {
    for (const fw::Ref<ArmorItem>& tile : ListArmorItems) {
        if (tile) fw::Destroy(tile->gameObject());
    }
    ListArmorItems.clear();
    // Left at its old value, it would make the next AddTiles start past the head of the list.
    _listed = 0;
}

void DialogArmor::BuildList() {
    ClearList();
    Player().SortProperty();
    AddTiles();
}

void DialogArmor::AddTiles() {
    const std::vector<std::shared_ptr<PropertyInfo>>& items = Player().PropertyInfo;
    // 250 items are listed in calls ending at 120, 240 and 250.
    const size_t end = std::min(items.size(), _listed + kTilesPerPage);
    for (; _listed < end; ++_listed) {
        const std::shared_ptr<PropertyInfo>& item = items[_listed];
        auto* tile = fw::InstantiateAs<ArmorItem>(ArmorItemPrefab, PropertyParent.Get());
        // _listed still advances here, so a tile that could not be made is not tried again and
        // ListArmorItems may be shorter than _listed.
        if (!tile) continue;
        tile->SetInfo(item);
        if (tile->ButtonInfo) tile->ButtonInfo->gameObject()->SetActive(false);
        if (tile->Button) {
            tile->Button->onClick().RemoveAllListeners();
            std::shared_ptr<PropertyInfo> shown = item;
            tile->Button->onClick().AddListener([shown] { ShowDetail(shown); });
        }
        // Worn items get a tile too, hidden, so RefeshInfo can show it when the item is taken off
        // without rebuilding the list.
        tile->gameObject()->SetActive(!item->InUse);
        ListArmorItems.emplace_back(tile);
    }
    _tilesChanged = true;
}

void DialogArmor::Update() {
    if (_listed >= Player().PropertyInfo.size() || !PropertyParent) return;
    // The next page once less than a view's height of the list is left below the view.
    const fw::Transform* view = PropertyParent->parent();
    auto* scroll = view ? view->gameObject()->GetComponent<fw::ScrollRect>() : nullptr;
    if (!scroll || !scroll->viewport()) return;
    // Laid out now, so a page built this frame already counts; otherwise last frame's layout stands.
    if (_tilesChanged) {
        if (auto* grid = PropertyParent->gameObject()->GetComponent<fw::GridLayoutGroup>()) grid->Layout();
        _tilesChanged = false;
    }
    const float viewHeight = scroll->viewport()->rect().height;
    // The position's y is 1 at the top and 0 at the bottom, so this is the height still hidden
    // below: 3000 of content in an 800 view at y 0.25 leaves 550, less than 800, and a page is
    // added. Content shorter than the view gives zero or less and also asks for more.
    const float below = scroll->normalizedPosition().y * (PropertyParent->rect().height - viewHeight);
    if (below < viewHeight) AddTiles();
}

void DialogArmor::RefeshInfo() {
    // Hidden first and shown again by CheckInUseArmor, so a slot whose type has nothing worn stays
    // hidden.
    HideSlot(Armor);
    HideSlot(Bow);
    HideSlot(Ring);
    for (const fw::Ref<ArmorItem>& tile : ListArmorItems) {
        if (!tile || !tile->PropertyInfo) continue;
        tile->RefeshInfo();
        tile->gameObject()->SetActive(!tile->PropertyInfo->InUse);
    }
    _tilesChanged = true;
    // The worn items may be further down the list than the tiles built so far.
    for (const auto& item : Player().PropertyInfo) CheckInUseArmor(item);
    const PlayerInfo& player = Player();
    // Health and damage read as ten times the stored sum, cut and not rounded: 12.37 shows as 123.
    // Mana below is cut without the factor: 12.37 shows as 12.
    if (TextHP)
        TextHP->SetText(std::to_string(CutTowardsZero((player.GetBonusHp() + DataManager::BaseHP) * 10)));
    if (TextDamage) {
        TextDamage->SetText(
            std::to_string(CutTowardsZero((player.GetBonusDmg() + DataManager::BaseDamage) * 10)));
    }
    if (TextMana)
        TextMana->SetText(std::to_string(
            CutTowardsZero(static_cast<double>(player.GetBonusMana()) + DataManager::BaseMana)));
    TweenSlider(SliderHP, player.GetHPPoint());
    TweenSlider(SliderDamage, player.GetDMGPoint());
    TweenSlider(SliderMana, player.GetManaPoint());
    if (PlayerUi) PlayerUi->SetUpOutFit();
}

void DialogArmor::CheckInUseArmor(const std::shared_ptr<PropertyInfo>& propertyInfo) {
    if (!propertyInfo || !propertyInfo->InUse) return;
    const fw::Ref<ArmorItem>* slot = nullptr;
    switch (propertyInfo->CharacterProperty.PropertyType) {
        case PropertyType::ARMOR:
            slot = &Armor;
            break;
        case PropertyType::BOW:
            slot = &Bow;
            break;
        case PropertyType::RING:
            slot = &Ring;
            break;
    }
    if (!slot || !*slot) return;
    (*slot)->SetInfo(propertyInfo);
    (*slot)->gameObject()->SetActive(true);
}

void DialogArmor::AutoEquip() {
    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_EQUIP);
    // Cleared for the whole inventory before choosing, so at most one item of each of the three
    // types ends up worn.
    for (const auto& item : Player().PropertyInfo) item->InUse = false;
    // Rings are judged at their level; armor and bows by their base values alone.
    const auto levelled = [](const PropertyInfo& p) { return p.GetDamage() * 10 + p.GetHP() + p.GetMana(); };
    // One point of damage weighs as much as ten of health or mana: damage 3 with health 5 scores
    // 35, damage 2 with health 14 scores 34.
    const auto base = [](const PropertyInfo& p) {
        const CharacterProperty& c = p.CharacterProperty;
        return c.BonusDamage * 10 + c.BonusHp + c.BonusMana;
    };
    const std::shared_ptr<PropertyInfo> ring = Best(PropertyType::RING, levelled);
    const std::shared_ptr<PropertyInfo> armor = Best(PropertyType::ARMOR, base);
    const std::shared_ptr<PropertyInfo> bow = Best(PropertyType::BOW, base);
    for (const auto& chosen : {ring, armor, bow}) {
        if (chosen) chosen->InUse = true;
    }
    RefeshInfo();
}

void DialogArmor::Hide() {
    TDialog::Hide();
    // Each opening builds the list afresh; a closed dialog keeps no tiles (a full inventory's tiles and
    // their labels' textures are tens of megabytes).
    ClearList();
    // RefeshInfo dressed this dialog's PlayerUi; the menu's archer is reached through
    // MainController and takes up the changed flags here.
    if (MainController* menu = MainController::Current()) {
        if (menu->PlayerUI) menu->PlayerUI->SetUpOutFit();
    }
}

void DialogArmor::Inspect(fw::InspectWriter& out) const {
    out.Field("ListArmorItems", static_cast<int>(ListArmorItems.size()));
}

}  // namespace fletchwold
