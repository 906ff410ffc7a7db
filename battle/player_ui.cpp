/*
 * Dresses the archer's portrait, built from separate UI images, in an armor and a bow. The version
 * without arguments looks up the saved player's equipment and passes its indices to the other,
 * which walks the wardrobe's list of parts.
 */
#include "battle/player_ui.h"

#include "battle/archer_wardrobe.h"
#include "battle/prefab_controller.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/property_type.h"
#include "engine/ui/image.h"

namespace fletchwold {

namespace {
/// The dress index of an equipped item: its picture index + 1, or 0 (the plain look) without one.
int DressIndex(const PlayerInfo& player, PropertyType type) {
    const auto item = player.GetPropertyUsed(type);
    return item ? item->CharacterProperty.IdAvatar + 1 : 0;
}

}  // namespace

void PlayerUI::SetUpOutFit() {
    const PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    SetUpOutFit(DressIndex(player, PropertyType::ARMOR), DressIndex(player, PropertyType::BOW));
}

void PlayerUI::SetUpOutFit(int outfitId, int bowId) {
    // Stored before the sprite sets are looked up, so Inspect reports the requested outfit even
    // when nothing could be drawn.
    _outFitId = outfitId;
    _bowId = bowId;
    const fletchwold::PrefabController* sets = GameController::PrefabController.Get();
    if (!sets) return;
    for (const ArcherWardrobe::Part& part : ArcherWardrobe::Parts()) {
        if (const fw::Ref<fw::Image>& image = this->*part.portrait)
            image->SetSprite(ArcherWardrobe::SpriteOf(*sets, part, outfitId, bowId));
    }
    // Sizes follow the new sprites, so this pass comes after the assignment; an image left without
    // a sprite keeps its size.
    for (const ArcherWardrobe::Part& part : ArcherWardrobe::Parts()) {
        const fw::Ref<fw::Image>& image = this->*part.portrait;
        if (image && image->sprite()) image->SetNativeSize();
    }
}

void PlayerUI::Inspect(fw::InspectWriter& out) const {
    out.Field("OutFitId", _outFitId);
    out.Field("BowId", _bowId);
}

}  // namespace fletchwold
