/*
 * Fills an equipment tile from a shared item and opens the item's detail popup on request. SetInfo
 * stores the item and redraws the parts that are wired up; RefeshInfo runs it again after the item
 * has changed. The popup button reads the stored item only when clicked, so one listener serves
 * whatever item the tile holds by then.
 */
#include "menus/armor_item.h"

#include <utility>

#include "battle/prefab_controller.h"
#include "core/game_controller.h"
#include "core/property_info.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_property_detail.h"
#include "menus/star_row.h"

namespace fletchwold {

namespace {
constexpr int kEpicTier = 2;
constexpr int kLegendTier = 3;
}  // namespace

fw::SpritePtr ArmorItem::Icon(const CharacterProperty& property) {
    const fletchwold::PrefabController* sets = GameController::PrefabController.Get();
    if (!sets) return nullptr;
    // IdAvatar indexes a different sprite set for each kind, so the same number means another
    // picture for a bow than for a ring.
    switch (property.PropertyType) {
        case PropertyType::ARMOR:
            return PrefabController::At(sets->AvarChars, property.IdAvatar);
        case PropertyType::BOW:
            return PrefabController::At(sets->AvarBows, property.IdAvatar);
        case PropertyType::RING:
            return PrefabController::At(sets->AvaRings, property.IdAvatar);
    }
    return nullptr;
}

void ArmorItem::Awake() {
    fw::Ref<ArmorItem> self(this);
    if (ButtonInfo)
        ButtonInfo->onClick().AddListener([self] {
            if (!self || !self->PropertyInfo) return;
            if (auto* dialogs = GameController::DialogManager.Get()) {
                dialogs->DialogPropertyDetail()->Show(self->PropertyInfo);
            }
        });
}

void ArmorItem::SetInfo(std::shared_ptr<fletchwold::PropertyInfo> propertyInfo) {
    PropertyInfo = std::move(propertyInfo);
    // A null item is remembered too, which disables the info button's action, but the tile keeps
    // its last drawing.
    if (!PropertyInfo) return;
    const fletchwold::PropertyInfo& item = *PropertyInfo;
    const int tier = item.RankId();
    if (ImageGlow) {
        // Tiers 2 and 3 glow; lower tiers are given the epic sprite as well, but its object is
        // hidden.
        ImageGlow->gameObject()->SetActive(tier >= kEpicTier);
        ImageGlow->SetSprite(tier == kLegendTier ? LegendGlow : EpicGLow);
    }
    if (ImageBkg && tier >= 0 && tier < static_cast<int>(BkgSprites.size()))
        ImageBkg->SetSprite(BkgSprites[tier]);
    // Star and Level count from 0: a new item shows one star and "Lvl 1".
    StarRow::ShowFirst(ImageStars, item.CharacterProperty.Star + 1);
    if (TextLevel) TextLevel->SetText("Lvl " + std::to_string(item.Level + 1));
    if (ImageIcon) ImageIcon->SetSprite(Icon(item.CharacterProperty));
}

void ArmorItem::RefeshInfo() { SetInfo(PropertyInfo); }

}  // namespace fletchwold
