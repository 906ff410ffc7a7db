#include "battle/player_ui.h"

#include "battle/archer_rig.h"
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

void Dress(const fw::Ref<fw::Image>& image, const std::vector<fw::SpritePtr>& set, int index) {
    if (image) image->SetSprite(PrefabController::At(set, index));
}
}  // namespace

void PlayerUI::SetUpOutFit() {
    const PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    SetUpOutFit(DressIndex(player, PropertyType::ARMOR), DressIndex(player, PropertyType::BOW));
}

void PlayerUI::SetUpOutFit(int outfitId, int bowId) {
    _outFitId = outfitId;
    _bowId = bowId;
    const fletchwold::PrefabController* sets = GameController::PrefabController.Get();
    if (!sets) return;
    // Each part shows the set the rig gives it under this outfit, as on the battle archer.
    auto dress = [outfitId](const fw::Ref<fw::Image>& image, const std::vector<fw::SpritePtr>& set,
                            const char* node) { Dress(image, set, ArcherRig::SetOf(node, outfitId)); };
    dress(ImageHead, sets->SpHeads, "Head");
    dress(ImageBody, sets->SpBodies, "Body");
    dress(ImageShoulderL, sets->SpShoulders, "ShoulderL");
    dress(ImageArmL, sets->SpArms, "ArmL");
    dress(ImageShoulderR, sets->SpShoulders, "ShoulderR");
    dress(ImageArmR, sets->SpArms, "ArmR");
    dress(ImageLeg1L, sets->SpLeg1s, "Leg1L");
    dress(ImageLeg2L, sets->SpLeg2s, "Leg2L");
    dress(ImageFootL, sets->SpFoots, "FootL");
    dress(ImageLeg1R, sets->SpLeg1s, "Leg1R");
    dress(ImageLeg2R, sets->SpLeg2s, "Leg2R");
    dress(ImageFootR, sets->SpFoots, "FootR");
    dress(ImageHip, sets->SpHips, "Hip");
    dress(ImageFrontBody, sets->SpFrontBodies, "FrontBody");
    Dress(ImageBow, sets->SpBows, bowId);
    Dress(ImageArrow, sets->SpArrows, bowId);
    for (const fw::Ref<fw::Image>* image :
         {&ImageHead, &ImageBody, &ImageShoulderL, &ImageArmL, &ImageShoulderR, &ImageArmR, &ImageLeg1L,
          &ImageLeg2L, &ImageFootL, &ImageLeg1R, &ImageLeg2R, &ImageFootR, &ImageBow, &ImageArrow, &ImageHip,
          &ImageFrontBody}) {
        if (*image && (*image)->sprite()) (*image)->SetNativeSize();
    }
}

void PlayerUI::Inspect(fw::InspectWriter& out) const {
    out.Field("OutFitId", _outFitId);
    out.Field("BowId", _bowId);
}

}  // namespace fletchwold
