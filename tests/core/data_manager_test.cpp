/*
 * Checks the game's rules by putting the player, the progress or the clock into a known state,
 * calling a rule and comparing the result with a worked value. Many tests loop over a table of
 * rows, and rows that share state overwrite it before each call. The rules read the same player
 * and progress objects that the tests write through the fixture. Random draws are checked by
 * repetition or by replaying a seed.
 */
#include "core/data_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>

#include "engine/app/random.h"
#include "tests/core/data_manager_fixture.h"

namespace fletchwold {
namespace {

using DataManagerTest = DataManagerFixture;

// Opens stages 0 to `last`, as winning them in order would.
void OpenStagesUpTo(int last) {
    // Assigning the comparison also closes the stages above `last`. The gold table needs this: its
    // row for stage 35 runs after the one for 99, which would otherwise still count as the
    // furthest stage.
    for (StageInfo& stage : Preference::Instance().DataGame.ListStages) stage.IsOpen = stage.Id <= last;
}

// The member pointers name the balance and the method of a row, so one loop can drive all three
// currencies.
struct SpendCase {
    const char* currency;
    int PlayerInfo::*balance;
    bool (DataManager::*spend)(int);
    int before;
    int amount;
    bool paid;
    int after;
    const char* toast;  // null when the refusal is silent or there is none
};

// The price may equal the balance: 50 gold pays 50 and leaves 0, while 49 is refused and stays 49.
// A refusal for gold or gem shows one toast, but energy is refused silently.
TEST_F(DataManagerTest, SpendingPaysOnlyWhatThePlayerHas) {
    const SpendCase cases[] = {
        {"gold", &PlayerInfo::Gold, &DataManager::SpentGold, 49, 50, false, 49, "Not enought gold"},
        {"gold", &PlayerInfo::Gold, &DataManager::SpentGold, 50, 50, true, 0, nullptr},
        {"gold", &PlayerInfo::Gold, &DataManager::SpentGold, 0, 0, true, 0, nullptr},
        {"gem", &PlayerInfo::Gem, &DataManager::SpentGem, 19, 20, false, 19, "Not enought gem"},
        {"gem", &PlayerInfo::Gem, &DataManager::SpentGem, 35, 20, true, 15, nullptr},
        {"energy", &PlayerInfo::Energy, &DataManager::SpentEnergy, 2, 3, false, 2, nullptr},
        {"energy", &PlayerInfo::Energy, &DataManager::SpentEnergy, 31, 3, true, 28, nullptr},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.before) + " - " +
                     std::to_string(c.amount));
        // The list gathers toasts across rows, and the check below wants exactly this row's toast
        // and no other.
        toasts_.clear();
        Player().*c.balance = c.before;
        EXPECT_EQ((Rules().*c.spend)(c.amount), c.paid);
        EXPECT_EQ(Player().*c.balance, c.after);
        if (c.toast) {
            EXPECT_EQ(toasts_, std::vector<std::string>{c.toast});
        } else {
            EXPECT_TRUE(toasts_.empty());
        }
    }
}

TEST_F(DataManagerTest, EarningHasNoCapButNeverWrapsAround) {
    // MaxEnergy is 30 here, since adding 5 must give 35: earning may pass the limit.
    Player().Energy = DataManager::MaxEnergy;
    Rules().EarnEnergy(5);
    EXPECT_EQ(Player().Energy, 35);

    Rules().EarnGold(120);
    Rules().EarnGem(7);
    Rules().EarnMana(2);
    EXPECT_EQ(Player().Gold, 120);
    EXPECT_EQ(Player().Gem, 7);
    EXPECT_EQ(Player().ManaBotle, 2);

    // The plain sum would overflow an int, which is undefined behaviour, so the balance has to
    // stop at INT_MAX.
    Player().Gold = INT_MAX - 10;
    Rules().EarnGold(100);
    EXPECT_EQ(Player().Gold, INT_MAX);
}

TEST_F(DataManagerTest, GetLastStageIsTheFurthestOpenStage) {
    EXPECT_EQ(Rules().GetLastStage(), 0);  // a new game: only stage 0
    OpenStagesUpTo(35);
    EXPECT_EQ(Rules().GetLastStage(), 35);
    Game().ListStages[80].IsOpen = true;  // the whole list is scanned, not only up to the first gap
    EXPECT_EQ(Rules().GetLastStage(), 80);
    for (StageInfo& stage : Game().ListStages) stage.IsOpen = false;
    EXPECT_EQ(Rules().GetLastStage(), 0);
}

// The tenth is cut to a whole number before it is multiplied by the full tens of stages. At stage
// 35, 150 gold gives 150 + 15 x 3 = 195, while 9 gold has a tenth of 0 and stays 9; multiplying
// first would give 11.
TEST_F(DataManagerTest, GetGoldLvAddsATenthPerTenStagesReached) {
    struct Case {
        int lastStage;
        int gold;
        int expected;
    };
    const Case cases[] = {
        {0, 1000, 1000}, {9, 1000, 1000},  {10, 1000, 1100}, {20, 1000, 1200},
        {35, 150, 195},  {99, 1000, 1900}, {35, 9, 9},  // a tenth of 9 gold is cut to nothing
    };
    for (const Case& c : cases) {
        OpenStagesUpTo(c.lastStage);
        EXPECT_EQ(Rules().GetGoldLv(c.gold), c.expected) << c.gold << " gold at stage " << c.lastStage;
    }
}

TEST_F(DataManagerTest, HardLevelRepeatsEveryThirteenStages) {
    const int table[] = {1, 0, 3, 2, 4, 3, 1, 2, 4, 2, 4, 1, 5};
    for (int stage = 0; stage < DataManager::MaxStage; ++stage) {
        EXPECT_EQ(Rules().GetHardLevel(stage), table[stage % 13]) << "stage " << stage;
    }
    EXPECT_EQ(Rules().GetHardLevel(25), 5);
    // In C++ -1 % 13 is -1, so a bare remainder would index before the first entry. The expected 5
    // equals the last entry.
    EXPECT_EQ(Rules().GetHardLevel(-1), 5);  // no rule makes one; it must not read outside the table
}

// After the first five stages the second number is 2 for difficulties 0 and 1, 3 for 2 and 3, and
// 4 for 4 and 5. The third number then tells 4 (50) from 5 (60). Stage 4 shows that the early rule
// wins, as its difficulty alone would give {0, 4, 50}.
TEST_F(DataManagerTest, MissionRequirementsFollowTheDifficulty) {
    struct Case {
        int stage;
        std::array<int, 3> expected;
    };
    const Case cases[] = {
        {0, {0, 1, 40}},  {4, {0, 1, 40}},   // the first five stages, whatever their difficulty (4 is hard 4)
        {5, {0, 3, 40}},  {6, {0, 2, 40}},   // difficulty 3, then 1
        {7, {0, 3, 40}},  {8, {0, 4, 50}},   // difficulty 2, then 4
        {12, {0, 4, 60}}, {13, {0, 2, 40}},  // difficulty 5, then 1
        {14, {0, 2, 40}}, {25, {0, 4, 60}},  // difficulty 0, then 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules().GetMissionRequire(c.stage), c.expected) << "stage " << c.stage;
}

// The upgrade rows fit (250 + 50 x level) x (1 + 0.2 x stars): level 9 with 4 stars is 700 x 1.8 =
// 1260. The tower rows fit 500 + 50 x level, times 1.25 below level 10 and 1.5 from 10 to 19, so
// level 10 costs 1000 x 1.5 = 1500. Crafting starts at 5 and rises by 15.
TEST_F(DataManagerTest, PricesAreCutTowardsZero) {
    struct Case {
        const char* name;
        int price;
        int expected;
    };
    const Case cases[] = {
        {"upgrade 0, 0 stars", Rules().GetPriceUpgrade(0, 0), 250},
        {"upgrade 9, 4 stars", Rules().GetPriceUpgrade(9, 4), 1260},
        {"upgrade 1, 0 stars", Rules().GetPriceUpgrade(1, 0), 300},
        {"upgrade 59, 5 stars", Rules().GetPriceUpgrade(59, 5), 6400},
        {"upgrade 3, 2 stars", Rules().GetPriceUpgrade(3, 2), 560},
        {"tower 0", Rules().GetPriceUpgradeTower(0), 625},
        {"tower 9", Rules().GetPriceUpgradeTower(9), 1187},  // 1.25 x 950 = 1187.5
        {"tower 10", Rules().GetPriceUpgradeTower(10), 1500},
        {"tower 19", Rules().GetPriceUpgradeTower(19), 2175},
        {"craft 0", Rules().GetPriceCraft(0), 5},
        {"craft 1", Rules().GetPriceCraft(1), 20},
        {"craft 2", Rules().GetPriceCraft(2), 35},
        {"craft 3", Rules().GetPriceCraft(3), 50},
        {"craft 4", Rules().GetPriceCraft(4), 65},
        {"craft 5", Rules().GetPriceCraft(5), 80},
    };
    for (const Case& c : cases) EXPECT_EQ(c.price, c.expected) << c.name;
}

TEST_F(DataManagerTest, PricesOfImpossibleLevelsStayInRange) {
    // Even 50 x INT_MAX does not fit an int, so the result must be held at INT_MAX instead of
    // wrapping to a negative price.
    EXPECT_EQ(Rules().GetPriceUpgrade(INT_MAX, 5), INT_MAX);
    EXPECT_EQ(Rules().GetPriceUpgradeTower(INT_MAX), INT_MAX);
    EXPECT_EQ(Rules().GetPriceCraft(INT_MAX), INT_MAX);
}

TEST_F(DataManagerTest, TowerHitPointsGrowWithItsLevel) {
    EXPECT_EQ(Rules().GetTowerHP(), 40);
    Player().TowerLevel = 5;
    EXPECT_EQ(Rules().GetTowerHP(), 60);
}

TEST_F(DataManagerTest, ProductTableListsTheEightProducts) {
    EXPECT_FALSE(Rules().GetProductInfo("fletchwold.package.gem.1").has_value());  // before the table exists

    Rules().InitPurchase();
    Rules().InitPurchase();  // rebuilding replaces the rows instead of adding to them
    struct Row {
        const char* productId;
        int value;
        float price;
    };
    const Row rows[] = {
        {"fletchwold.package.gem.1", 20, 0.99f},     {"fletchwold.package.gem.2", 50, 1.99f},
        {"fletchwold.package.gem.3", 125, 4.99f},    {"fletchwold.package.gem.4", 300, 9.99f},
        {"fletchwold.package.gem.5", 700, 19.99f},   {"fletchwold.package.gem.6", 1600, 39.99f},
        {"fletchwold.product.starter", 1000, 1.99f}, {"fletchwold.product.superoffer", 2000, 4.99f},
    };
    // Eight rows after two calls prove that the second one replaced the first. The assertion also
    // stops the test before the loop could index past a shorter table.
    ASSERT_EQ(Rules().ProductInfo.size(), std::size(rows));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const ProductInfo& product = Rules().ProductInfo[static_cast<size_t>(i)];
        EXPECT_EQ(product.Id, i);
        EXPECT_EQ(product.ProductId, rows[i].productId);
        EXPECT_EQ(product.Value, rows[i].value);
        EXPECT_FLOAT_EQ(product.Price, rows[i].price);
    }

    const std::optional<ProductInfo> starter = Rules().GetProductInfo("fletchwold.product.starter");
    ASSERT_TRUE(starter.has_value());
    EXPECT_EQ(starter->Id, 6);
    EXPECT_FALSE(Rules().GetProductInfo("Fletchwold.product.starter").has_value());
    EXPECT_FALSE(Rules().GetProductInfo("").has_value());
}

// Local ticks of midday of a calendar date.
int64_t LocalNoon(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    // The day count is relative to 1970 and negative before it; adding kUnixEpochTicks moves it to
    // the clock's own origin. The cast to 64 bits matters for year 1, whose seconds before 1970 do
    // not fit an int.
    const auto days = sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
    return fw::Clock::kUnixEpochTicks +
           (static_cast<int64_t>(days) * 86400 + 12 * 3600) * fw::Clock::kTicksPerSecond;
}

// Month and year play no part, so 15 March to 15 April is no new day. Tick 0 falls on day 1 of a
// month, so a game that was never checked counts as a new day on the 15th but would not on a 1st.
TEST_F(DataManagerTest, DailyResetComparesOnlyTheDayOfTheMonth) {
    struct Case {
        const char* name;
        int64_t lastCheck;
        int64_t now;
        bool isNewDay;
    };
    const Case cases[] = {
        {"never checked", 0, LocalNoon(2024, 3, 15), true},
        {"same day", LocalNoon(2024, 3, 15), LocalNoon(2024, 3, 15) + 3600 * fw::Clock::kTicksPerSecond,
         false},
        {"next day", LocalNoon(2024, 3, 15), LocalNoon(2024, 3, 16), true},
        {"same day a month later", LocalNoon(2024, 3, 15), LocalNoon(2024, 4, 15), false},
        {"same day a year later", LocalNoon(2023, 3, 15), LocalNoon(2024, 3, 15), false},
        {"leap day, then 1 March", LocalNoon(2024, 2, 29), LocalNoon(2024, 3, 1), true},
        {"leap day, then 29 March", LocalNoon(2024, 2, 29), LocalNoon(2024, 3, 29), false},
        {"31 December, then 1 January", LocalNoon(2023, 12, 31), LocalNoon(2024, 1, 1), true},
        {"first day of the calendar", LocalNoon(1, 1, 1), LocalNoon(2024, 5, 1), false},
        {"a negative moment", -1, LocalNoon(2024, 5, 1), true},  // read as 31 December of year 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().DailyRewardLastTime(c.lastCheck);
        clock_.SetLocalTicks(c.now);
        EXPECT_EQ(Rules().NextDay(), c.isNewDay);
    }
}

TEST_F(DataManagerTest, DailyResetUsesTheLocalCalendar) {
    // 23:30 UTC on 15 March is already 16 March two hours east of Greenwich.
    const int64_t lateUtc = LocalNoon(2024, 3, 15) + int64_t{11} * 3600 * fw::Clock::kTicksPerSecond +
                            30 * 60 * fw::Clock::kTicksPerSecond;
    Game().DailyRewardLastTime(LocalNoon(2024, 3, 15));
    clock_.SetOffsetSeconds(2 * 3600);
    clock_.SetUtcTicks(lateUtc);
    // Local time is 01:30 on the 16th, against the stored 15th. Comparing the UTC day, still the
    // 15th, would give false.
    EXPECT_TRUE(Rules().NextDay());
}

TEST_F(DataManagerTest, InitDailyRefillsFreeRewardsOnANewDayOnly) {
    clock_.SetLocalTicks(LocalNoon(2024, 3, 15));
    Player().FreeGoldCount = 1;
    Player().FreeGemCount = 0;
    Rules().InitDaily();  // the first start ever
    EXPECT_EQ(Game().DailyRewardLastTime(), LocalNoon(2024, 3, 15));
    EXPECT_EQ(Player().FreeGoldCount, 5);
    EXPECT_EQ(Player().FreeGemCount, 5);
    EXPECT_TRUE(Game().ShopWarning);

    // Both values are moved away from what a refill sets, so an unwanted refill on the same day
    // would show.
    Player().FreeGoldCount = 2;
    Game().ShopWarning = false;
    const int64_t evening = LocalNoon(2024, 3, 15) + 8 * 3600 * fw::Clock::kTicksPerSecond;
    clock_.SetLocalTicks(evening);
    Rules().InitDaily();  // a second start on the same day
    // The time of the check is stored on each start, even when nothing is refilled.
    EXPECT_EQ(Game().DailyRewardLastTime(), evening);
    EXPECT_EQ(Player().FreeGoldCount, 2);
    EXPECT_FALSE(Game().ShopWarning);

    clock_.SetLocalTicks(LocalNoon(2024, 3, 16));
    Rules().InitDaily();
    EXPECT_EQ(Player().FreeGoldCount, 5);
    EXPECT_TRUE(Game().ShopWarning);
}

TEST_F(DataManagerTest, RandomNumbersDrawsDistinctNumbersWithoutReplacement) {
    EXPECT_TRUE(Rules().RandomNumbers(0, 5).empty());
    EXPECT_TRUE(Rules().RandomNumbers(-2, 5).empty());
    EXPECT_TRUE(Rules().RandomNumbers(3, 0).empty());

    for (int round = 0; round < 50; ++round) {
        const std::vector<int> drawn = Rules().RandomNumbers(3, 5);
        ASSERT_EQ(drawn.size(), 3u);
        // A set drops duplicates, so three entries left mean three distinct numbers.
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 3u);
        for (int n : drawn) {
            EXPECT_GE(n, 0);
            EXPECT_LT(n, 5);
        }
    }
    const std::vector<int> all = Rules().RandomNumbers(6, 4);  // never more numbers than there are
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3}));
}

// Two positions times three numbers make six pairs. With a uniform draw a given pair is missed in
// all 400 rounds with a chance of (2/3)^400, so a failure points to a biased draw, not to bad
// luck.
TEST_F(DataManagerTest, RandomNumbersCanReachEveryNumberInEveryPosition) {
    std::set<std::pair<int, int>> seen;  // (position, number)
    for (int round = 0; round < 400; ++round) {
        const std::vector<int> drawn = Rules().RandomNumbers(2, 3);
        for (size_t i = 0; i < drawn.size(); ++i) seen.insert({static_cast<int>(i), drawn[i]});
    }
    EXPECT_EQ(seen.size(), 6u);
}

// The first index whose running sum exceeds the draw is chosen. Weights 50, 30, 20 have sums 50,
// 80, 100, so 49 gives 0, 50 gives 1 and 80 gives 2. A weight of 0 is never chosen, not even by a
// draw of 0.
TEST_F(DataManagerTest, RandomIdMapsTheDrawOntoRunningSums) {
    struct Case {
        std::vector<int> weights;
        int (*expected)(int draw);
    };
    const Case cases[] = {
        {{50, 30, 20}, [](int r) { return r < 50   ? 0
                                          : r < 80 ? 1
                                                   : 2; }},
        {{10, 20}, [](int r) { return r < 10   ? 0
                                      : r < 30 ? 1
                                               : 0; }},  // beyond the sum: the first index
        {{0, 100}, [](int) { return 1; }},
        {{}, [](int) { return 0; }},
    };
    for (const Case& c : cases) {
        // Replaying the seed shows which integer of 0 .. 99 the choice drew.
        for (uint64_t seed = 0; seed < 300; ++seed) {
            fw::Random::Seed(seed);
            const int draw = fw::Random::Range(0, 100);
            // Seeding again makes RandomId see the same draw. This holds as long as its first use
            // of the generator is the same Range(0, 100) call.
            fw::Random::Seed(seed);
            EXPECT_EQ(Rules().RandomId(c.weights), c.expected(draw)) << "draw " << draw;
        }
    }
}

}  // namespace
}  // namespace fletchwold
