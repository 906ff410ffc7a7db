/*
 * Ties each part of the archer to a sprite set and its picture holders through one constant table
 * of member pointers. Callers walk the rows or find one by node, then SpriteOf reads the row's set
 * from the given PrefabController. Nothing here changes after start-up.
 */
#include "battle/archer_wardrobe.h"

#include "battle/archer_rig.h"
#include "battle/character.h"
#include "battle/player_ui.h"
#include "battle/prefab_controller.h"

namespace fletchwold {

namespace {
using P = PrefabController;
using C = Character;
using U = PlayerUI;

// Names must match the rig's: SetOf returns the outfit unchanged for a node it can't find, so a
// misspelt "ShoulderL" would lose its fixed set without an error.
const ArcherWardrobe::Part kParts[] = {
    {"Head", &P::SpHeads, false, &C::SRHead, &U::ImageHead},
    {"Body", &P::SpBodies, false, &C::SRBody, &U::ImageBody},
    {"ShoulderL", &P::SpShoulders, false, &C::SRShoulderL, &U::ImageShoulderL},
    {"ArmL", &P::SpArms, false, &C::SRArmL, &U::ImageArmL},
    {"ShoulderR", &P::SpShoulders, false, &C::SRShoulderR, &U::ImageShoulderR},
    {"ArmR", &P::SpArms, false, &C::SRArmR, &U::ImageArmR},
    {"Leg1L", &P::SpLeg1s, false, &C::SRLeg1L, &U::ImageLeg1L},
    {"Leg2L", &P::SpLeg2s, false, &C::SRLeg2L, &U::ImageLeg2L},
    {"FootL", &P::SpFoots, false, &C::SRFootL, &U::ImageFootL},
    {"Leg1R", &P::SpLeg1s, false, &C::SRLeg1R, &U::ImageLeg1R},
    {"Leg2R", &P::SpLeg2s, false, &C::SRLeg2R, &U::ImageLeg2R},
    {"FootR", &P::SpFoots, false, &C::SRFootR, &U::ImageFootR},
    {"Bow", &P::SpBows, true, &C::SRBow, &U::ImageBow},
    {"Arrow", &P::SpArrows, true, nullptr, &U::ImageArrow},
    {"Hip", &P::SpHips, false, &C::SRHip, &U::ImageHip},
    {"FrontBody", &P::SpFrontBodies, false, &C::SRFrontBody, &U::ImageFrontBody},
};
}  // namespace

std::span<const ArcherWardrobe::Part> ArcherWardrobe::Parts() { return kParts; }

const ArcherWardrobe::Part* ArcherWardrobe::Find(std::string_view node) {
    for (const Part& part : kParts) {
        if (node == part.node) return &part;
    }
    return nullptr;
}

fw::SpritePtr ArcherWardrobe::SpriteOf(const PrefabController& sets, const Part& part, int outfitId,
                                       int bowId) {
    // With outfit 3, ShoulderL takes index 0 and ShoulderR index 3 of the same set; rows marked
    // byBow skip the rig and use bowId.
    return PrefabController::At(sets.*part.set, part.byBow ? bowId : ArcherRig::SetOf(part.node, outfitId));
}

}  // namespace fletchwold
