/*
 * Draws a prize tile in one of two forms, a currency amount or an equipment item. Each SetInfo
 * overload also undoes what the other one shows, so a tile can be refilled with either kind.
 */
#include "menus/spin_item.h"

#include "battle/prefab_controller.h"
#include "core/property_type.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/armor_item.h"
#include "menus/star_row.h"

namespace fletchwold {

void SpinItem::SetInfo(fletchwold::SpinType spinType, int value) {
    SpinType = spinType;
    Value = value;
    if (TextValue) {
        TextValue->SetText("+" + std::to_string(value));
        // The item overload hides this text, so a reused tile has to show it again.
        TextValue->gameObject()->SetActive(true);
    }
    SetFocus(false);
    StarRow::ShowFirst(ImageStars, 0);
    // The enum value is the index: GEM, which is 1, takes IconSprites[1].
    if (ImageIcon) ImageIcon->SetSprite(PrefabController::At(IconSprites, static_cast<int>(spinType)));
}

// SpinType and Value keep their earlier contents here; only the currency overload sets them.
void SpinItem::SetInfo(const fletchwold::CharacterProperty& characterProperty) {
    CharacterProperty = characterProperty;
    SetFocus(false);
    if (TextValue) TextValue->gameObject()->SetActive(false);
    // Star counts from 0, so an item with Star 0 shows one star and one with Star 5 shows six.
    StarRow::ShowFirst(ImageStars, characterProperty.Star + 1);
    if (ImageIcon) ImageIcon->SetSprite(ArmorItem::Icon(characterProperty));
}

void SpinItem::SetFocus(bool focus) {
    if (ImageFocus) ImageFocus->gameObject()->SetActive(focus);
}

void SpinItem::Inspect(fw::InspectWriter& out) const {
    out.Field("SpinType", static_cast<int>(SpinType));
    out.Field("Value", Value);
    out.Field("ItemId", CharacterProperty.Id);
    out.Field("ItemStar", CharacterProperty.Star);
    out.Field("Focus", ImageFocus && ImageFocus->gameObject()->activeSelf());
}

}  // namespace fletchwold
