/*
 * Checks that skill and property type names convert to their enum members and back, with an empty
 * name or no result for what does not match.
 */
#include "core/skill_type.h"

#include <gtest/gtest.h>

#include "core/property_type.h"

namespace fletchwold {
namespace {

TEST(SkillTypeTest, NamesReadBackToTheirMembers) {
    for (int i = 0; i < kSkillTypeCount; ++i) {
        const auto type = static_cast<SkillType>(i);
        EXPECT_EQ(ParseSkillType(SkillTypeName(type)), type) << i;
    }
    EXPECT_EQ(SkillTypeName(SkillType::IMMUNUE_TO_LETHAL), "IMMUNUE_TO_LETHAL");
    // Case matters, so a lower-case name finds no member.
    EXPECT_EQ(ParseSkillType("dodge"), std::nullopt);
    EXPECT_EQ(SkillTypeName(static_cast<SkillType>(13)), "");
    EXPECT_EQ(ParsePropertyType("BOW"), PropertyType::BOW);
    EXPECT_EQ(PropertyTypeName(PropertyType::RING), "RING");
    EXPECT_EQ(ParsePropertyType(""), std::nullopt);
}

}  // namespace
}  // namespace fletchwold
