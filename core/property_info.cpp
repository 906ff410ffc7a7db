/*
 * Derives an equipment item's sort weight, level cap, display band, stats and skill text from its
 * level, rank and definition. Results are worked out on request; only GetSkillAndLevel writes,
 * stamping the level into the stored skills.
 */
#include "core/property_info.h"

namespace fletchwold {

int PropertyInfo::Priority() const {
    // A 4-star bow gives 4 * 10 - 1 = 39, just under a 4-star armor at 40; the kind never
    // outweighs a star.
    return CharacterProperty.Star * 10 - static_cast<int>(CharacterProperty.PropertyType);
}

int PropertyInfo::MaxLevel() const { return Rank * 10 + 10; }

int PropertyInfo::RankId() const {
    const int star = CharacterProperty.Star;
    if (star <= 1) {
        return 0;
    }
    if (star <= 3) {
        return 1;
    }
    return star == 4 ? 2 : 3;
}

float PropertyInfo::GetDamage() const { return CharacterProperty.GetDamage(Level); }
float PropertyInfo::GetHP() const { return CharacterProperty.GetHP(Level); }
float PropertyInfo::GetMana() const { return CharacterProperty.GetMana(Level); }

std::string PropertyInfo::GetSkillDes() const {
    std::string text;
    for (const SkillInfo& skill : CharacterProperty.SkillInfo) {
        text += "- ";
        text += skill.GetSkillDes(Level);
        text += '\n';
    }
    return text;
}

std::vector<SkillInfo>& PropertyInfo::GetSkillAndLevel() {
    for (SkillInfo& skill : CharacterProperty.SkillInfo) {
        skill.Level = Level;
    }
    return CharacterProperty.SkillInfo;
}

}  // namespace fletchwold
