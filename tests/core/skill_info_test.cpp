/*
 * Checks how a skill turns its base value and growth per level into a number and a display text.
 */
#include "core/skill_info.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fletchwold {
namespace {

TEST(SkillInfoTest, ValuesArePercentagesExceptTheArrowCount) {
    const SkillInfo dodge{0, SkillType::DODGE, 0.05f, 0.0025f};
    // 0.05 + 0.0025 * 10 = 0.075 becomes 7.5 percent, and the text cuts it to 7.
    EXPECT_FLOAT_EQ(dodge.GetValue(10), 7.5f);
    EXPECT_EQ(dodge.GetSkillDes(10), "Dodge: <color=#2BBF00>7%</color>");
    const SkillInfo arrows{0, SkillType::MORE_ARROW, 1, 0.5f};
    EXPECT_FLOAT_EQ(arrows.GetValue(4), 3);
    const SkillInfo reduce{0, SkillType::DAMAGE_REDUCE, 0.1f, 0.0025f};
    EXPECT_EQ(reduce.GetSkillDes(0), "Damage Reduce: 10%");
}

TEST(SkillInfoTest, TextsStayDefinedForValuesNoRuleMakes) {
    // NaN has no integer value, so the text must settle on 0 rather than convert it.
    const SkillInfo nan{0, SkillType::CRIT_RATE, NAN, 0};
    EXPECT_EQ(nan.GetSkillDes(0), "Critical Chance: <color=#2BBF00>0%</color>");
    const SkillInfo unknown{0, static_cast<SkillType>(40), 1, 0};
    EXPECT_EQ(unknown.GetSkillDes(0), "");
}

}  // namespace
}  // namespace fletchwold
