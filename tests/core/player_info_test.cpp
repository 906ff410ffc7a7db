/*
 * Exercises the player's item list: sorting, removal, lookup, and the totals taken from worn
 * items. The helpers build items with just the fields a test needs and reduce a list to its ids,
 * so an order can be compared as plain numbers. Items are held by shared pointer, which lets a
 * test keep its own handle and compare pointers instead of contents.
 */
#include "core/player_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fletchwold {
namespace {

std::shared_ptr<PropertyInfo> Item(PropertyType type, int star, int id, bool inUse = false) {
    auto item = std::make_shared<PropertyInfo>();
    item->InUse = inUse;
    item->CharacterProperty.PropertyType = type;
    item->CharacterProperty.Star = star;
    item->CharacterProperty.Id = id;
    return item;
}

std::vector<int> Ids(const PlayerInfo& player) {
    std::vector<int> ids;
    for (const auto& item : player.PropertyInfo) {
        ids.push_back(item->CharacterProperty.Id);
    }
    return ids;
}

TEST(PlayerInfoTest, SortingPutsMoreStarsFirstThenArmorBowRingAndKeepsTies) {
    PlayerInfo player;
    player.AddProperty(Item(PropertyType::BOW, 3, 1));
    player.AddProperty(Item(PropertyType::ARMOR, 3, 2));
    player.AddProperty(Item(PropertyType::RING, 5, 3));
    player.AddProperty(Item(PropertyType::ARMOR, 3, 4));
    player.AddProperty(Item(PropertyType::RING, 0, 5));
    player.AddProperty(Item(PropertyType::ARMOR, 3, 6));
    player.SortProperty();
    // Id 3 leads with five stars. Among the three-star items the armors 2, 4 and 6 keep the order
    // they were added in and come before bow 1, though it was added first; ring 5 with no stars
    // ends the list.
    EXPECT_EQ(Ids(player), (std::vector<int>{3, 2, 4, 6, 1, 5}));
}

TEST(PlayerInfoTest, RemovingGoesByIdentityNotByContents) {
    PlayerInfo player;
    const auto first = Item(PropertyType::BOW, 2, 7);
    const auto twin = Item(PropertyType::BOW, 2, 7);
    player.AddProperty(first);
    player.AddProperty(twin);

    const auto stranger = Item(PropertyType::BOW, 2, 7);
    player.RemoveProperty(stranger.get());
    // The stranger has the same contents as both items but another address, so nothing is removed.
    ASSERT_EQ(player.PropertyInfo.size(), 2u);

    player.RemoveProperty(twin.get());
    ASSERT_EQ(player.PropertyInfo.size(), 1u);
    EXPECT_EQ(player.PropertyInfo[0], first);
}

TEST(PlayerInfoTest, LookupsFindTheFirstMatchOrNothing) {
    PlayerInfo player;
    player.AddProperty(Item(PropertyType::RING, 1, 10));
    player.AddProperty(Item(PropertyType::BOW, 1, 11));
    player.AddProperty(Item(PropertyType::BOW, 4, 12, true));
    player.AddProperty(Item(PropertyType::BOW, 5, 13, true));

    EXPECT_EQ(player.GetyPropertyInfo(11), player.PropertyInfo[1]);
    EXPECT_EQ(player.GetyPropertyInfo(99), nullptr);
    // Item 11 is the first bow but is not in use, so the search passes it; 12 wins over 13 by
    // position, not by stars.
    EXPECT_EQ(player.GetPropertyUsed(PropertyType::BOW), player.PropertyInfo[2]);
    EXPECT_EQ(player.GetPropertyUsed(PropertyType::RING), nullptr) << "owned but not worn";
    EXPECT_EQ(player.GetPropertyUsed(PropertyType::ARMOR), nullptr);
}

TEST(PlayerInfoTest, BonusesAndPointsCountOnlyWornItems) {
    PlayerInfo player;
    // Without items the bars still show a base: 8 of 28, 2 of 8 and 9 of 39.
    EXPECT_FLOAT_EQ(player.GetHPPoint(), 8.0f / 28);
    EXPECT_FLOAT_EQ(player.GetDMGPoint(), 2.0f / 8);
    EXPECT_FLOAT_EQ(player.GetManaPoint(), 9.0f / 39);
    EXPECT_EQ(player.GetBonusHp(), 0);

    auto armor = Item(PropertyType::ARMOR, 2, 1, true);
    armor->Level = 4;
    armor->CharacterProperty.BonusHp = 9;
    armor->CharacterProperty.InscreaseBonusHp = 2;
    armor->CharacterProperty.BonusDamage = 1;
    armor->CharacterProperty.InscreaseBonusDamage = 0.25f;
    armor->CharacterProperty.BonusMana = 6;
    armor->CharacterProperty.InscreaseBonusMana = 1.5f;
    auto spare = Item(PropertyType::RING, 5, 2, false);
    spare->CharacterProperty.BonusHp = 100;
    spare->CharacterProperty.BonusMana = 100;
    player.AddProperty(armor);
    player.AddProperty(spare);

    // Level 4 gives 9 + 2 * 4 = 17; the spare's 100 is left out because it is not in use.
    EXPECT_FLOAT_EQ(player.GetBonusHp(), 9 + 2 * 4);
    EXPECT_FLOAT_EQ(player.GetBonusDmg(), 1 + 0.25f * 4);
    EXPECT_FLOAT_EQ(player.GetBonusMana(), 6 + 1.5f * 4);
    // The bars use the base bonuses, not the levelled values.
    EXPECT_FLOAT_EQ(player.GetHPPoint(), (8.0f + 9) / 28);
    EXPECT_FLOAT_EQ(player.GetDMGPoint(), (2.0f + 1) / 8);
    EXPECT_FLOAT_EQ(player.GetManaPoint(), (9.0f + 6) / 39);
}

}  // namespace
}  // namespace fletchwold
