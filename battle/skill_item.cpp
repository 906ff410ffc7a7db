/*
 * Checks a skill's price against the archer's mana, takes it and hands the effect to the archer,
 * the tower or the battle controller. Update polls the mana through the PlayController member to
 * show or hide the cover, while UseSkill works on the controller passed to it. Both use the same
 * comparison, so a button is uncovered exactly when its price can be paid: at a price of 30, mana
 * 30 is enough and 29.5 is not.
 */
#include "battle/skill_item.h"

#include "battle/ingame_effect.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fletchwold {

namespace {
/// The share of full health that the heal and the repair give back.
constexpr float kRestoreShare = 0.5f;
}  // namespace

void SkillItem::Update() {
    const fletchwold::Player* player = PlayController ? PlayController->Player.Get() : nullptr;
    if (ImageProgress && player) ImageProgress->gameObject()->SetActive(player->CurrentMana < Price);
}

void SkillItem::SetInfo() {
    if (TextPrice) TextPrice->SetText(std::to_string(Price));
}

void SkillItem::UseSkill(fletchwold::PlayController* playController) {
    fletchwold::Player* player = playController ? playController->Player.Get() : nullptr;
    if (!player || player->CurrentMana < Price) return;
    // The bars catch up at the archer's next regeneration step.
    player->CurrentMana -= Price;
    // The price is already taken here, so a new case must not charge again.
    switch (Id) {
        case HEAL:
            player->AddHP(player->MaxHearth * kRestoreShare);
            if (fletchwold::IngameEffect* effects = playController->IngameEffect.Get())
                effects->StartRegenEff(player);
            break;
        case REPAIR:
            if (fletchwold::Tower* tower = playController->Tower.Get()) {
                // Tower::AddHP caps the result: with a maximum of 200, a tower at 150 is offered
                // 100 and ends at 200.
                tower->AddHP(tower->MaxHearth * kRestoreShare);
                if (fletchwold::IngameEffect* effects = playController->IngameEffect.Get()) {
                    effects->StartRegenTowerEff(tower);
                }
            }
            break;
        case ARROW_RAIN:
            player->Fire100Arrows();
            break;
        case SHIELD:
            playController->ActiveShield();
            break;
        default:
            break;
    }
}

void SkillItem::Inspect(fw::InspectWriter& out) const {
    out.Field("Id", Id);
    out.Field("Price", Price);
    out.Field("Covered", ImageProgress && ImageProgress->gameObject()->activeSelf());
}

}  // namespace fletchwold
