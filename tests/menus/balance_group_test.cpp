/*
 * Checks how the balance bar turns elapsed time into energy and how its labels follow the player's
 * gold, gems and energy. A test sets the player's energy and the stored time, moves the clock with
 * Advance, then lets the bar work either by calling its check directly or by stepping frames. One
 * point takes 180 seconds and the maximum is 30, so the expected values follow from dividing the
 * time away by 180. The stored time moves on together with the points paid.
 */
#include "menus/balance_group.h"

#include "core/moment.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "menu_fixture.h"
#include "scenes/menu_widgets.h"

namespace fletchwold {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

class BalanceGroupTest : public MenuFixture {
  protected:
    // The base fixture is set up first, since the bar is built under a canvas object of its own in
    // the scene that the fixture prepares.
    void SetUp() override {
        MenuFixture::SetUp();
        bar_ = MenuWidgets::Balance(fw::UI::CreateObject("Canvas")->transform(), {0.0f, 0.0f}, false);
    }
    /// Energy counted from now.
    void StartCounting(int energy) {
        // Energy and time are set as a pair: with the stored time at now, the time counted is what
        // the test then adds with Advance.
        Player().Energy = energy;
        Player().TimeEnergy = Moment::TaggedNow();
    }
    std::string Countdown() const { return bar_->TextEnergyTime->text(); }

    BalanceGroup* bar_ = nullptr;
};

TEST_F(BalanceGroupTest, TheFirstCheckOfANewGameFillsTheBarWithAnEmptyCountdown) {
    ASSERT_EQ(Player().TimeEnergy, 0);
    bar_->UpdateBalancing();
    EXPECT_EQ(Player().Energy, DataManager::MaxEnergy);
    EXPECT_EQ(bar_->TextEnergy->text(), "30/30");
    EXPECT_EQ(Countdown(), "");
    // The exact comparison needs a clock that stands still between the bar's reading and this one.
    EXPECT_EQ(Player().TimeEnergy, Moment::TaggedNow());
}

// 3600 s / 180 s gives 20 points, and 25 + 20 is cut to 30. The stored time still moves by all 20
// points, not just the 5 that fitted, so the surplus is not paid out later.
TEST_F(BalanceGroupTest, AnHourAwayPaysTwentyPointsCappedAtTheMaximumOnTheNextFrame) {
    StartCounting(25);
    const int64_t started = Moment::DecodeTagged(Player().TimeEnergy);
    Advance(3600.0);
    engine_.StepFrames(1);
    EXPECT_EQ(Player().Energy, 30);
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(bar_->TextEnergy->text(), "30/30");
    EXPECT_EQ(Moment::DecodeTagged(Player().TimeEnergy) - started, 20 * 180 * kTicksPerSecond);
}

TEST_F(BalanceGroupTest, TheCountdownShowsTheWholeSecondsLeftOfThePointUnderWay) {
    struct Case {
        int energy;
        double seconds;
        int expectedEnergy;
        const char* countdown;
    };
    // Time left is 180 s less the part of a point already run, cut to whole seconds. After 495 s
    // two points are paid and 135 s remain, leaving 45 s; after 100.4 s the 79.6 s left show as
    // 01:19. At 179.9 s the text is 00:00, which is still a count, so the pill stays up.
    const Case cases[] = {
        {29, 100.0, 29, "01:20"}, {29, 180.0, 30, ""},      {10, 25.0, 10, "02:35"},
        {10, 495.0, 12, "00:45"}, {10, 100.4, 10, "01:19"}, {0, 179.9, 0, "00:00"},
    };
    for (const Case& c : cases) {
        // Restarts both values for the row, so the cases can share one bar without adding up.
        StartCounting(c.energy);
        Advance(c.seconds);
        bar_->CheckEnergy();
        EXPECT_EQ(Player().Energy, c.expectedEnergy) << c.energy << " after " << c.seconds << " s";
        EXPECT_EQ(Countdown(), c.countdown) << c.energy << " after " << c.seconds << " s";
        ASSERT_TRUE(bar_->EnergyTimeBack);
        EXPECT_EQ(bar_->EnergyTimeBack->activeSelf(), *c.countdown != '\0')
            << "the pill stands only under a count";
    }
}

TEST_F(BalanceGroupTest, EnergyAboveTheMaximumComesDownAtTheFirstFrameOnScreen) {
    StartCounting(37);
    engine_.StepFrames(1);
    EXPECT_EQ(Player().Energy, 30);
    engine_.StepFrames(61);  // the count text follows at its once-a-second refresh
    EXPECT_EQ(bar_->TextEnergy->text(), "30/30");
}

// The elapsed time is -120 s, so the point under way needs 180 + 120 = 300 s, shown as 05:00, and
// no energy is taken away.
TEST_F(BalanceGroupTest, AClockSetBackwardsGivesNothingAndCountsLonger) {
    StartCounting(10);
    Advance(-120.0);
    bar_->CheckEnergy();
    EXPECT_EQ(Player().Energy, 10);
    EXPECT_EQ(Countdown(), "05:00");
}

TEST_F(BalanceGroupTest, AnUntaggedTimeIsReadAsItsTicks) {
    // The same instant six minutes ago, stored as plain UTC ticks without the tag bits.
    constexpr int64_t kTickBits = (int64_t{1} << 62) - 1;
    // The mask clears the top two bits, leaving bare ticks. 360 s is exactly two points, hence 12
    // becomes 14 and the stored time moves up to now.
    const int64_t untagged = (Moment::TaggedNow() & kTickBits) - 360 * kTicksPerSecond;
    Player().Energy = 12;
    Player().TimeEnergy = untagged;
    bar_->CheckEnergy();
    EXPECT_EQ(Player().Energy, 14);
    EXPECT_EQ(Moment::DecodeTagged(Player().TimeEnergy),
              Moment::DecodeTagged(untagged + 360 * kTicksPerSecond));
}

TEST_F(BalanceGroupTest, AStoredTimePastTheCalendarIsReplacedByNowAndTheEnergyKept) {
    Player().Energy = 12;
    Player().TimeEnergy = INT64_MAX;  // ticks beyond the year 9999 under any tag
    bar_->CheckEnergy();
    EXPECT_EQ(Player().Energy, 12);
    EXPECT_EQ(Player().TimeEnergy, Moment::TaggedNow());
}

TEST_F(BalanceGroupTest, GoldAndGemsCountUpAsTheCoinsLandAndTheEnergyCountsOnceASecond) {
    StartCounting(20);
    Player().Gold = 100;
    // Two seconds of frames let the bar settle on 100 first, so the later change has a known
    // starting text.
    engine_.StepFrames(2 * 60);
    ASSERT_EQ(bar_->TextGold->text(), "100");
    Player().Gold = 1500;
    Player().Gem = 999;
    Player().Energy = 21;
    engine_.StepFrames(1);
    EXPECT_EQ(bar_->TextGold->text(), "100") << "the coins are still flying";
    EXPECT_EQ(bar_->TextGem->text(), "0");
    // Lands 0.35 s into the count. The next step adds the full counting time, so the end is
    // reached whatever part was already done.
    engine_.StepFrames(static_cast<int>((BalanceGroupCountUp::kLandDelay + 0.35f) * 60.0f));
    const std::string halfway = bar_->TextGold->text();
    EXPECT_NE(halfway, "100");
    EXPECT_NE(halfway, "1.5K") << "counting while they land";
    engine_.StepFrames(static_cast<int>(BalanceGroupCountUp::kCountSeconds * 60.0f));
    EXPECT_EQ(bar_->TextGold->text(), "1.5K");
    EXPECT_EQ(bar_->TextGem->text(), "999");
    EXPECT_EQ(bar_->TextEnergy->text(), "21/30");
    // Counting is for gains: a lower balance is shown on the next frame without the landing delay.
    Player().Gold = 40;
    engine_.StepFrames(1);
    EXPECT_EQ(bar_->TextGold->text(), "40") << "a purchase shows at once";
}

TEST_F(BalanceGroupTest, ABarShownAgainShowsTheEnergyOfNowAtItsFirstFrame) {
    StartCounting(28);
    engine_.StepFrames(1);
    ASSERT_EQ(bar_->TextEnergy->text(), "28/30");
    engine_.StepFrames(30);                // half-way to the next once-a-second refresh
    bar_->gameObject()->SetActive(false);  // its dialog closes; battles are paid meanwhile
    // Changed while the bar is inactive, so the new text must come from the bar being shown again;
    // the regular refresh would still be about half a second away.
    Player().Energy = 3;
    bar_->gameObject()->SetActive(true);
    engine_.StepFrames(1);
    EXPECT_EQ(bar_->TextEnergy->text(), "3/30");
}

}  // namespace
}  // namespace fletchwold
