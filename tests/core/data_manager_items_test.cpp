/*
 * Checks how DataManager creates items and evolves them to the next star grade. GetListSkillTypes
 * and OutFitSort say what a kind and grade allow, CreateProperty draws a picture, bonuses and
 * skills within that, and EvolutionProperty raises the star of an existing item. The draws are
 * random, so the tests repeat them and compare either each result with the allowed set or all
 * values seen with the full range. Created items take their ids from the player's LastId in the
 * game that the fixture resets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/character_property.h"
#include "core/data_manager.h"
#include "core/property_info.h"
#include "tests/core/data_manager_fixture.h"

namespace fletchwold {
namespace {

using enum SkillType;
using DataManagerItemsTest = DataManagerFixture;

// The kinds the tests loop over; a new kind has to be added here to be covered.
constexpr PropertyType kKinds[] = {PropertyType::ARMOR, PropertyType::BOW, PropertyType::RING};

// The starting value of a skill and its increase, as a newly created item must carry them.
struct SkillTable {
    float base;
    float increase;
};
// Indexed by the skill type's value.
constexpr SkillTable kSkillTable[kSkillTypeCount] = {
    {0.05f, 0.0025f}, {0.01f, 0.0005f}, {0.01f, 0.0005f}, {0, 0},          {0, 0},
    {0.05f, 0.0025f}, {0.05f, 0.0025f}, {0.05f, 0.0025f}, {0.02f, 0.001f}, {1, 0.5f},
    {1, 0},           {0.05f, 0.0025f}, {0.1f, 0.0025f},
};

bool Contains(const std::vector<SkillType>& list, SkillType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// A set drops duplicates, so comparing its size with that of SkillInfo shows whether the skills
// are distinct.
std::set<SkillType> TypesOf(const CharacterProperty& item) {
    std::set<SkillType> types;
    for (const SkillInfo& skill : item.SkillInfo) types.insert(skill.SkillType);
    return types;
}

TEST_F(DataManagerItemsTest, AllowedSkillsByKindAndStar) {
    // One expected list for a kind over a range of star grades, both ends included.
    struct Case {
        PropertyType kind;
        int fromStar;
        int toStar;
        std::vector<SkillType> expected;
    };
    // The lists are compared as vectors, so order counts: STUN closes the bow's list at 3 stars
    // but stands second at 4 and 5.
    const Case cases[] = {
        {PropertyType::ARMOR, 0, 2, {DODGE, HP_REGENERATE, MANA_REGENERATE}},
        {PropertyType::ARMOR,
         3,
         5,
         {DODGE, HP_REGENERATE, MANA_REGENERATE, CANT_BE_STUN, CANT_BE_POISON, DAMAGE_REDUCE}},
        {PropertyType::BOW, 0, 2, {CRIT_RATE, POISON, KNOCK_OUT}},
        {PropertyType::BOW, 3, 3, {CRIT_RATE, POISON, KNOCK_OUT, STUN}},
        {PropertyType::BOW, 4, 5, {CRIT_RATE, STUN, POISON, KNOCK_OUT, MORE_ARROW}},
        {PropertyType::RING,
         0,
         5,
         {DODGE, HP_REGENERATE, MANA_REGENERATE, REDUCE_ITEM_PRICE, IMMUNUE_TO_LETHAL}},
    };
    for (const Case& c : cases) {
        for (int star = c.fromStar; star <= c.toStar; ++star) {
            EXPECT_EQ(Rules().GetListSkillTypes(c.kind, star), c.expected)
                << PropertyTypeName(c.kind) << " " << star << " stars";
        }
    }
    // A kind outside the enum gives an empty list, which the last evolution test builds on.
    EXPECT_TRUE(Rules().GetListSkillTypes(static_cast<PropertyType>(7), 3).empty());
}

TEST_F(DataManagerItemsTest, EveryLowerGradeListIsInTheNextOne) {
    // Evolution relies on this to always find a new skill.
    for (PropertyType kind : kKinds) {
        // Stops one short of MaxStar because each grade is compared with the one above it.
        for (int star = 0; star < DataManager::MaxStar; ++star) {
            for (SkillType type : Rules().GetListSkillTypes(kind, star)) {
                EXPECT_TRUE(Contains(Rules().GetListSkillTypes(kind, star + 1), type))
                    << PropertyTypeName(kind) << " " << star << " stars: " << SkillTypeName(type);
            }
        }
    }
}

TEST_F(DataManagerItemsTest, RandomOutFitPicksFromTheGradesPictures) {
    // The index is the star grade, so grade 3 has pictures 6 and 10, and grade 5 only 12.
    const std::vector<std::vector<int>> pictures = {{0, 1, 2}, {3, 4, 5}, {8, 9}, {6, 10}, {7, 11}, {12}};
    for (int star = 0; star <= DataManager::MaxStar; ++star) {
        const std::vector<int>& expected = pictures[static_cast<size_t>(star)];
        EXPECT_EQ(Rules().OutFitSort[static_cast<size_t>(star)], expected);
        std::set<int> seen;
        // A grade has at most three pictures, so with even draws 200 rounds leave practically no
        // chance of missing one. The set also reveals a picture from another grade.
        for (int round = 0; round < 200; ++round) seen.insert(Rules().RandomOutFit(star));
        EXPECT_EQ(seen, std::set<int>(expected.begin(), expected.end())) << star << " stars";
    }
    EXPECT_EQ(Rules().RandomOutFit(9), 12);  // a grade beyond 5 counts as 5
    EXPECT_LE(Rules().RandomOutFit(-1), 2);  // and one below 0 as 0
}

TEST_F(DataManagerItemsTest, CreatedItemsFollowTheirKindAndStar) {
    // Indexed by star: none at 0, one at 1 and 2, then one more with each grade up to four at 5.
    const int skillsByStar[] = {0, 1, 1, 2, 3, 4};
    for (PropertyType kind : kKinds) {
        for (int star = 0; star <= DataManager::MaxStar; ++star) {
            const std::vector<SkillType> allowed = Rules().GetListSkillTypes(kind, star);
            const std::vector<int>& pictures = Rules().OutFitSort[static_cast<size_t>(star)];
            for (int round = 0; round < 30; ++round) {
                SCOPED_TRACE(std::string(PropertyTypeName(kind)) + " " + std::to_string(star) + " stars");
                // The star decides the picture and the number of skills, the kind decides which
                // skills may appear, and neither changes a skill's starting values.
                const CharacterProperty item = Rules().CreateProperty(kind, star);
                EXPECT_EQ(item.PropertyType, kind);
                EXPECT_EQ(item.Star, star);
                EXPECT_NE(std::find(pictures.begin(), pictures.end(), item.IdAvatar), pictures.end());
                ASSERT_EQ(item.SkillInfo.size(), static_cast<size_t>(skillsByStar[star]));
                EXPECT_EQ(TypesOf(item).size(), item.SkillInfo.size()) << "skills are distinct";
                for (const SkillInfo& skill : item.SkillInfo) {
                    EXPECT_TRUE(Contains(allowed, skill.SkillType)) << SkillTypeName(skill.SkillType);
                    // The enum value is the index, so the rows of kSkillTable must follow the
                    // order of SkillType.
                    const SkillTable& values = kSkillTable[static_cast<int>(skill.SkillType)];
                    EXPECT_EQ(skill.Value, values.base);
                    EXPECT_EQ(skill.InCreaseValue, values.increase);
                    EXPECT_EQ(skill.Level, 0);
                }
            }
        }
    }
}

// The bonuses of one stat profile: draws with both ends included, fixed increases.
struct Profile {
    int damageMin, damageMax;
    float damageIncrease;
    int hpMin, hpMax;
    float hpIncrease;
    int manaMin, manaMax;
    float manaIncrease;
};

// The increases alone identify a profile because no two profiles of a kind share all three.
// Comparing floats with == works since they are fixed constants and not computed.
bool Matches(const Profile& p, const CharacterProperty& item) {
    return item.InscreaseBonusDamage == p.damageIncrease && item.InscreaseBonusHp == p.hpIncrease &&
           item.InscreaseBonusMana == p.manaIncrease;
}

// Floats, because the bonuses are stored as such: 8 and 10 give 8, 9 and 10, while 0 and 0 give
// just 0, as for a bow's health.
std::set<float> WholeNumbers(int min, int max) {
    std::set<float> numbers;
    for (int n = min; n <= max; ++n) numbers.insert(static_cast<float>(n));
    return numbers;
}

// The values each bonus took over many items of one profile.
struct BonusesSeen {
    std::set<float> damage, hp, mana;
};

TEST_F(DataManagerItemsTest, BonusesComeFromOneOfThreeProfilesOfTheKind) {
    const std::vector<Profile> armorAndRing = {{1, 2, 0.25f, 8, 10, 2, 4, 6, 1},
                                               {1, 2, 0.25f, 1, 2, 0.25f, 8, 10, 2},
                                               {1, 2, 0.25f, 3, 5, 1, 6, 8, 1.5f}};
    const std::vector<Profile> bow = {
        {2, 4, 0.5f, 0, 0, 0, 4, 6, 1}, {1, 2, 0.25f, 0, 0, 0, 8, 10, 2}, {2, 4, 0.35f, 0, 0, 0, 6, 8, 1.5f}};
    for (PropertyType kind : kKinds) {
        SCOPED_TRACE(PropertyTypeName(kind));
        const std::vector<Profile>& profiles = kind == PropertyType::BOW ? bow : armorAndRing;
        std::vector<BonusesSeen> seen(profiles.size());
        // With three equally likely profiles this gives each about 200 items, plenty to see all of
        // its at most three values per bonus.
        for (int round = 0; round < 600; ++round) {
            // Bonuses do not depend on the star grade.
            const CharacterProperty item = Rules().CreateProperty(kind, round % 6);
            const auto profile = std::find_if(profiles.begin(), profiles.end(),
                                              [&item](const Profile& p) { return Matches(p, item); });
            ASSERT_NE(profile, profiles.end()) << "increases of no profile";
            // The position of the matching profile is also the index of its collected values.
            BonusesSeen& values = seen[static_cast<size_t>(profile - profiles.begin())];
            values.damage.insert(item.BonusDamage);
            values.hp.insert(item.BonusHp);
            values.mana.insert(item.BonusMana);
        }
        // Every whole number of each range is drawn, both ends included, and nothing else.
        for (size_t i = 0; i < profiles.size(); ++i) {
            const Profile& p = profiles[i];
            // Equal sets prove both directions: no value in the range is missing and none outside
            // it was drawn.
            EXPECT_EQ(seen[i].damage, WholeNumbers(p.damageMin, p.damageMax)) << "profile " << i;
            EXPECT_EQ(seen[i].hp, WholeNumbers(p.hpMin, p.hpMax)) << "profile " << i;
            EXPECT_EQ(seen[i].mana, WholeNumbers(p.manaMin, p.manaMax)) << "profile " << i;
        }
    }
}

TEST_F(DataManagerItemsTest, CreatingItemsTakesConsecutiveIds) {
    // LastId is the next id to hand out, not the last one used: 41 goes to the first item, 42 to
    // the second, and 43 is left for the next.
    Player().LastId = 41;
    const CharacterProperty first = Rules().CreateProperty(PropertyType::RING, 1);
    const CharacterProperty second = Rules().CreateProperty(PropertyType::BOW, 4);
    EXPECT_EQ(first.Id, 41);
    EXPECT_EQ(second.Id, 42);
    EXPECT_EQ(Player().LastId, 43);
}

TEST_F(DataManagerItemsTest, CreatingWithAnImpossibleStarUsesTheNearestGrade) {
    // Star 8 counts as 5, which means four skills and picture 12, the only one of that grade.
    const CharacterProperty item = Rules().CreateProperty(PropertyType::BOW, 8);
    EXPECT_EQ(item.Star, 5);
    EXPECT_EQ(item.SkillInfo.size(), 4u);
    EXPECT_EQ(item.IdAvatar, 12);
}

// Wraps a definition as an item the player owns. Level 7 is a recognizable value, so a change made
// by evolution would show.
PropertyInfo Owned(const CharacterProperty& definition) {
    PropertyInfo item;
    item.Level = 7;
    item.Rank = definition.Star;
    item.CharacterProperty = definition;
    return item;
}

TEST_F(DataManagerItemsTest, EvolutionRaisesTheStarAndAddsTheSkillTheGradeCallsFor) {
    struct Case {
        PropertyType kind;
        int star;
        size_t skillsAfter;
    };
    // The counts follow the new grade: a bow going from 3 to 4 stars rises from two skills to
    // three, while armor going from 1 to 2 keeps its one. A ring at 5 stars is already at the top
    // and stays there with four.
    const Case cases[] = {
        {PropertyType::ARMOR, 0, 1}, {PropertyType::ARMOR, 1, 1}, {PropertyType::ARMOR, 2, 2},
        {PropertyType::BOW, 2, 2},   {PropertyType::BOW, 3, 3},   {PropertyType::BOW, 4, 4},
        {PropertyType::RING, 3, 3},  {PropertyType::RING, 5, 4},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::string(PropertyTypeName(c.kind)) + " from " + std::to_string(c.star) +
                         " stars");
            const CharacterProperty before = Rules().CreateProperty(c.kind, c.star);
            // Owned copies the definition, so before stays as it was and can be compared after the
            // evolution.
            PropertyInfo item = Owned(before);
            Rules().EvolutionProperty(item);
            const CharacterProperty& after = item.CharacterProperty;
            const int newStar = std::min(c.star + 1, DataManager::MaxStar);
            EXPECT_EQ(after.Star, newStar);
            const std::vector<int>& pictures = Rules().OutFitSort[static_cast<size_t>(newStar)];
            EXPECT_NE(std::find(pictures.begin(), pictures.end(), after.IdAvatar), pictures.end());
            // Fatal on purpose: the comparison below reads as many skills from after as before
            // has, so the count must be right first.
            ASSERT_EQ(after.SkillInfo.size(), c.skillsAfter);
            // The old skills stay first and unchanged; a new one is of the new grade and not yet owned.
            EXPECT_TRUE(
                std::equal(before.SkillInfo.begin(), before.SkillInfo.end(), after.SkillInfo.begin()));
            EXPECT_EQ(TypesOf(after).size(), after.SkillInfo.size());
            const std::vector<SkillType> allowed = Rules().GetListSkillTypes(c.kind, newStar);
            for (const SkillInfo& skill : after.SkillInfo) EXPECT_TRUE(Contains(allowed, skill.SkillType));
            // Nothing else about the item changes.
            EXPECT_EQ(item.Level, 7);
            // The rank stays at the old star grade, so evolution leaves it to its caller.
            EXPECT_EQ(item.Rank, c.star);
            EXPECT_EQ(after.Id, before.Id);
            EXPECT_EQ(after.BonusDamage, before.BonusDamage);
            EXPECT_EQ(after.BonusHp, before.BonusHp);
            EXPECT_EQ(after.BonusMana, before.BonusMana);
            EXPECT_EQ(after.InscreaseBonusMana, before.InscreaseBonusMana);
        }
    }
}

TEST_F(DataManagerItemsTest, EvolvingATwoStarArmorCanGiveItTheNewArmorSkills) {
    std::set<SkillType> added;
    for (int round = 0; round < 300; ++round) {
        PropertyInfo item = Owned(Rules().CreateProperty(PropertyType::ARMOR, 2));
        Rules().EvolutionProperty(item);
        // Going from 2 to 3 stars raises the count from one skill to two, and new skills are
        // appended, so the last one is the addition.
        added.insert(item.CharacterProperty.SkillInfo.back().SkillType);
    }
    // These three are allowed for armor only from 3 stars on, so seeing them shows that the draw
    // uses the list of the new grade and not the old one.
    EXPECT_TRUE(added.count(CANT_BE_STUN));
    EXPECT_TRUE(added.count(CANT_BE_POISON));
    EXPECT_TRUE(added.count(DAMAGE_REDUCE));
}

TEST_F(DataManagerItemsTest, EvolutionTakesAnItemWithoutAnAllowedListSafely) {
    CharacterProperty odd;
    // No skills are allowed for this kind, although 3 stars would call for two. Evolution must
    // still raise the star and add nothing, without picking from the empty list.
    odd.PropertyType = static_cast<PropertyType>(7);
    odd.Star = 2;
    PropertyInfo item = Owned(odd);
    Rules().EvolutionProperty(item);
    EXPECT_EQ(item.CharacterProperty.Star, 3);
    EXPECT_TRUE(item.CharacterProperty.SkillInfo.empty());
}

}  // namespace
}  // namespace fletchwold
