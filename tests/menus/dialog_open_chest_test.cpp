/*
 * Opens chests of the three types and checks what they credit, when the prizes appear and what
 * ranges they fall in. Show settles the prizes and adds them to the player at once, while the
 * animation reveals them later. The first test therefore compares the player's holdings before and
 * after with the list from Prizes(), then steps frames to time the reveal and the close button.
 * The second opens many chests in turn to hold the varying prizes to their bounds.
 */
#include "menus/dialog_open_chest.h"

#include "menu_fixture.h"
#include "menus/spin_item.h"

namespace fletchwold {
namespace {

class DialogOpenChestTest : public MenuFixture {
  protected:
    /// What the player holds, to see what a chest credited.
    struct Holdings {
        int gold, gem, energy, mana, items;
        bool operator==(const Holdings&) const = default;
    };
    // Items are compared by number alone, so this does not tell which ones were added.
    Holdings Held() {
        const PlayerInfo& p = Player();
        return {p.Gold, p.Gem, p.Energy, p.ManaBotle, static_cast<int>(p.PropertyInfo.size())};
    }
    /// The holdings before plus the prizes of the last opening.
    static Holdings WithPrizes(Holdings held, const std::vector<DialogOpenChest::Prize>& prizes) {
        for (const auto& prize : prizes) {
            // Kinds 0 to 3 are amounts of gold, gems, energy and mana; any other kind is one item,
            // whatever its Value.
            switch (prize.Kind) {
                case 0:
                    held.gold += prize.Value;
                    break;
                case 1:
                    held.gem += prize.Value;
                    break;
                case 2:
                    held.energy += prize.Value;
                    break;
                case 3:
                    held.mana += prize.Value;
                    break;
                default:
                    held.items += 1;
                    break;
            }
        }
        return held;
    }
};

TEST_F(DialogOpenChestTest, ALegendChestYieldsFivePrizesAndACommonOneThreeCreditedAtOnceAndShownAtFiftyFive) {
    struct Case {
        int type;
        size_t prizes;
        int closeFrames;  // when the close button shows: 2.3 s for 3 prizes, 3.3 s for 5
    };
    for (const Case& c : {Case{2, 5, 198}, Case{0, 3, 138}, Case{1, 5, 198}}) {
        DialogOpenChest* chest = Dialogs().DialogOpenChest();
        // Taken before Show, because Show itself credits the prizes.
        const Holdings before = Held();
        chest->Show(c.type);
        // Credited with the opening, so a save during the animation holds the prizes with the price.
        ASSERT_EQ(chest->Prizes().size(), c.prizes) << c.type;
        EXPECT_EQ(Held(), WithPrizes(before, chest->Prizes())) << c.type;
        // Frames 32 and 35 lie on either side of the 0.55 s reveal.
        engine_.StepFrames(32);  // 0.53 s
        EXPECT_FALSE(Shown(chest->SpinItems[0])) << c.type;
        engine_.StepFrames(3);  // 0.58 s
        EXPECT_TRUE(Shown(chest->SpinItems[0])) << c.type;
        EXPECT_EQ(Held(), WithPrizes(before, chest->Prizes())) << c.type << ": nothing more";
        EXPECT_FALSE(Shown(chest->ButtonClose));
        // 35 frames have already passed; for 198 this steps 165 more, ending two frames beyond the
        // 3.3 s mark as a margin.
        engine_.StepFrames(c.closeFrames - 35 + 2);
        EXPECT_TRUE(Shown(chest->ButtonClose)) << c.type;
        Click(chest->ButtonClose);
    }
}

TEST_F(DialogOpenChestTest, PrizesStayWithinTheirChestsRangesAndItemsLightTheBadge) {
    DialogOpenChest* chest = Dialogs().DialogOpenChest();
    bool sawItem = false;
    // Forty rounds cycle the types: 14 of type 0 and 13 each of types 1 and 2.
    for (int round = 0; round < 40; ++round) {
        const int type = round % 3;
        const int multiplier = type == 0 ? 1 : (type == 1 ? 2 : 4);
        // Cleared each round so that a lit badge can only come from this opening.
        DataManager::Instance().ArcherWarning = false;
        chest->Show(type);
        bool item = false;
        for (const auto& prize : chest->Prizes()) {
            switch (prize.Kind) {
                case 0:
                    // The multiplier applies before GetGoldLv: for a type 2 chest it receives 1000
                    // and 1320.
                    EXPECT_GE(prize.Value, DataManager::Instance().GetGoldLv(250 * multiplier));
                    EXPECT_LE(prize.Value, DataManager::Instance().GetGoldLv(330 * multiplier));
                    break;
                case 1:
                    EXPECT_GE(prize.Value, 6 * multiplier);
                    EXPECT_LE(prize.Value, 14 * multiplier);
                    break;
                case 2:
                    EXPECT_GE(prize.Value, 6 * multiplier);
                    EXPECT_LE(prize.Value, 7 * multiplier);
                    break;
                case 3:
                    EXPECT_GE(prize.Value, multiplier);
                    EXPECT_LE(prize.Value, 3 * multiplier);
                    break;
                default:
                    EXPECT_GE(prize.Value, 0);
                    EXPECT_LE(prize.Value, type == 2 ? 2 : 1);
                    item = true;
            }
        }
        EXPECT_EQ(DataManager::Instance().ArcherWarning, item);
        sawItem = sawItem || item;
        chest->Hide();
    }
    // Fails if no round gave an item, as the item checks would then have tested nothing.
    EXPECT_TRUE(sawItem);
    for (const auto& owned : Player().PropertyInfo) {
        EXPECT_EQ(owned->Level, 0);
        EXPECT_FALSE(owned->InUse);
        EXPECT_EQ(owned->Rank, owned->CharacterProperty.Star);
    }
}

}  // namespace
}  // namespace fletchwold
