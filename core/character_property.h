#pragma once
#include <vector>

#include "core/property_type.h"
#include "core/skill_info.h"

namespace fletchwold {

/// An equipment item's definition: kind, stars, picture, bonuses and skills. Plain record; stored in
/// the saved game inside its PropertyInfo.
struct CharacterProperty {
    /// Picture index, 0 to 12, chosen by the stars.
    int IdAvatar = 0;
    /// Unique within the inventory, taken from PlayerInfo::LastId.
    int Id = 0;
    /// Star grade, 0 to 5.
    int Star = 0;
    fletchwold::PropertyType PropertyType = fletchwold::PropertyType::ARMOR;
    float BonusDamage = 0;
    float BonusHp = 0;
    float BonusMana = 0;
    float InscreaseBonusDamage = 0;
    float InscreaseBonusHp = 0;
    float InscreaseBonusMana = 0;
    std::vector<fletchwold::SkillInfo> SkillInfo;

    /// Bonus + increase x level.
    float GetDamage(int level) const;
    float GetHP(int level) const;
    float GetMana(int level) const;
    /// Ten times GetDamage / GetHP, cut towards zero (health is held at a tenth of what is shown).
    int GetDamageDisplay(int level) const;
    int GetHPDisplay(int level) const;
    /// GetMana cut towards zero, not multiplied.
    int GetManaDisplay(int level) const;
    /// Appends the skill at the end.
    void AddSkill(const fletchwold::SkillInfo& skillInfo);

    bool operator==(const CharacterProperty&) const = default;
};

}  // namespace fletchwold
