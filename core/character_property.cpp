/*
 * Computes an item's bonuses as straight lines in its level, and the whole numbers shown for them;
 * the display getters build on the float ones, so both share one formula.
 */
#include "core/character_property.h"

#include "core/cut_towards_zero.h"

namespace fletchwold {

float CharacterProperty::GetDamage(int level) const {
    return BonusDamage + InscreaseBonusDamage * static_cast<float>(level);
}
float CharacterProperty::GetHP(int level) const {
    return BonusHp + InscreaseBonusHp * static_cast<float>(level);
}
float CharacterProperty::GetMana(int level) const {
    return BonusMana + InscreaseBonusMana * static_cast<float>(level);
}

// With a bonus of 2, an increase of 0.25 and level 3, GetDamage gives 2.75 and this 27.
int CharacterProperty::GetDamageDisplay(int level) const { return CutTowardsZero(10 * GetDamage(level)); }
int CharacterProperty::GetHPDisplay(int level) const { return CutTowardsZero(10 * GetHP(level)); }
int CharacterProperty::GetManaDisplay(int level) const { return CutTowardsZero(GetMana(level)); }

void CharacterProperty::AddSkill(const fletchwold::SkillInfo& skillInfo) { SkillInfo.push_back(skillInfo); }

}  // namespace fletchwold
