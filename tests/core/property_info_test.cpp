/*
 * Checks the values an item derives from its kind, stars, rank and level: sort priority, level
 * cap, rank band, damage and skill texts.
 */
#include "core/property_info.h"

#include <gtest/gtest.h>

namespace fletchwold {
namespace {

TEST(PropertyInfoTest, PriorityCapAndBandFollowStarsKindAndRank) {
    // Priority is ten per star, less one for a bow and two for a ring: a two-star bow gives 20 - 1
    // = 19, a five-star ring 50 - 2 = 48.
    const struct {
        PropertyType type;
        int star;
        int priority;
        int rankId;
    } cases[] = {
        {PropertyType::ARMOR, 0, 0, 0},  {PropertyType::RING, 1, 8, 0}, {PropertyType::BOW, 2, 19, 1},
        {PropertyType::ARMOR, 3, 30, 1}, {PropertyType::BOW, 4, 39, 2}, {PropertyType::RING, 5, 48, 3},
    };
    for (const auto& c : cases) {
        PropertyInfo item;
        item.CharacterProperty.PropertyType = c.type;
        item.CharacterProperty.Star = c.star;
        EXPECT_EQ(item.Priority(), c.priority) << c.star;
        EXPECT_EQ(item.RankId(), c.rankId) << c.star;
    }
    PropertyInfo item;
    EXPECT_EQ(item.MaxLevel(), 10);
    item.Rank = 5;
    EXPECT_EQ(item.MaxLevel(), 60);
}

TEST(PropertyInfoTest, ValuesAndSkillTextsAreAtTheItemsLevel) {
    PropertyInfo item;
    item.Level = 10;
    item.CharacterProperty.BonusDamage = 3;
    item.CharacterProperty.InscreaseBonusDamage = 0.5f;
    EXPECT_FLOAT_EQ(item.GetDamage(), 8);
    EXPECT_EQ(item.GetSkillDes(), "");

    item.CharacterProperty.AddSkill({0, SkillType::DODGE, 0.05f, 0.0025f});
    item.CharacterProperty.AddSkill({0, SkillType::CANT_BE_STUN, 0, 0});
    // Dodge is 0.05 + 0.0025 * 10 = 0.075, so 7.5 percent, and the text drops the fraction. The
    // stun skill shows no number.
    EXPECT_EQ(item.GetSkillDes(), "- Dodge: <color=#2BBF00>7%</color>\n- Can't be stun\n");
}

TEST(PropertyInfoTest, SkillsForBattleAreTheStoredOnesAtTheItemsLevel) {
    PropertyInfo item;
    item.Level = 6;
    item.CharacterProperty.AddSkill({0, SkillType::STUN, 0.05f, 0.0025f});
    item.CharacterProperty.AddSkill({2, SkillType::POISON, 0.05f, 0.0025f});
    std::vector<SkillInfo>& skills = item.GetSkillAndLevel();
    // The result is the item's own list, so the levels are written into the stored skills.
    EXPECT_EQ(&skills, &item.CharacterProperty.SkillInfo);
    EXPECT_EQ(skills[0].Level, 6);
    EXPECT_EQ(skills[1].Level, 6);
}

}  // namespace
}  // namespace fletchwold
