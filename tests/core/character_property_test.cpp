/*
 * Checks how a base bonus plus its increase per level becomes the whole number shown to the
 * player, and that added skills keep their order.
 */
#include "core/character_property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fletchwold {
namespace {

TEST(CharacterPropertyTest, DisplayValuesAreCutNotRounded) {
    CharacterProperty bow;
    bow.PropertyType = PropertyType::BOW;
    bow.BonusDamage = 3;
    // Damage at level 6 is 3 + 0.5 * 6 = 6, shown ten times larger as 60.
    bow.InscreaseBonusDamage = 0.5f;
    bow.BonusHp = 0.29f;
    bow.BonusMana = 6;
    bow.InscreaseBonusMana = 1.5f;
    EXPECT_EQ(bow.GetDamageDisplay(6), 60);
    EXPECT_EQ(bow.GetHPDisplay(0), 2);
    EXPECT_EQ(bow.GetManaDisplay(3), 10) << "10.5 cut, and not multiplied";
    bow.BonusHp = -0.29f;
    EXPECT_EQ(bow.GetHPDisplay(0), -2) << "towards zero";
}

TEST(CharacterPropertyTest, DisplayValuesStayDefinedForAbsurdBonuses) {
    CharacterProperty item;
    // Converting NaN or a float beyond int's range to int is undefined in C++, so both must be
    // settled before the cast.
    item.BonusDamage = std::numeric_limits<float>::max();
    item.BonusHp = NAN;
    EXPECT_EQ(item.GetDamageDisplay(0), std::numeric_limits<int>::max());
    EXPECT_EQ(item.GetHPDisplay(0), 0);
}

TEST(CharacterPropertyTest, SkillsAreAppendedInOrder) {
    CharacterProperty item;
    item.AddSkill({0, SkillType::POISON, 0.05f, 0.0025f});
    item.AddSkill({0, SkillType::MORE_ARROW, 1, 0.5f});
    ASSERT_EQ(item.SkillInfo.size(), 2u);
    EXPECT_EQ(item.SkillInfo[1].SkillType, SkillType::MORE_ARROW);
}

}  // namespace
}  // namespace fletchwold
