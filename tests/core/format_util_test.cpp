/*
 * Checks how times, amounts of money and scores are turned into short display text, mostly with
 * tables of inputs and exact strings. The rows sit around the limits where the form changes, and
 * include negative amounts.
 */
#include "core/format_util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace fletchwold {
namespace {

struct TimeCase {
    int64_t seconds;
    bool isOnlineRW;
    const char* expected;
};

// Below an hour the form is minutes and seconds, below a day hours and minutes, and from 86400 s
// days and hours. isOnlineRW gives hours, minutes and seconds for anything under a day: 7509 s is
// 2 x 3600 + 5 x 60 + 9.
TEST(FormatUtilTest, FormatTimePicksTheFormByMagnitude) {
    const TimeCase cases[] = {
        {0, false, "00:00"},      {5, false, "00:05"},      {59, false, "00:59"},
        {60, false, "01:00"},     {155, false, "02:35"},    {3599, false, "59:59"},
        {3600, false, "01H 00M"}, {7509, false, "02H 05M"}, {86399, false, "23H 59M"},
        {86400, false, "1D 0H"},  {104400, false, "1D 5H"}, {900000, false, "10D 10H"},
        {5, true, "00:00:05"},    {155, true, "00:02:35"},  {7509, true, "02:05:09"},
        {86400, true, "1D 0H"},   {-5, false, "00:-5"},     {-45, true, "00:00:-45"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(FormatUtil::FormatTime(c.seconds, c.isOnlineRW), c.expected)
            << c.seconds << " s, isOnlineRW " << c.isOnlineRW;
    }
}

TEST(FormatUtilTest, FormatTimeDetailHasNoDayPart) {
    EXPECT_EQ(FormatUtil::FormatTimeDetail(0), "00:00:00");
    EXPECT_EQ(FormatUtil::FormatTimeDetail(3725), "01:02:05");
    // Hours run past 24 here: 27 x 3600 + 46 x 60 + 40 = 100000.
    EXPECT_EQ(FormatUtil::FormatTimeDetail(100000), "27:46:40");
}

struct MoneyCase {
    int64_t money;
    const char* expected;
};

// Decimals are cut, not rounded, so 1999 shows as 1.9K, and a zero decimal is dropped.
TEST(FormatUtilTest, FormatMoneyCutsToOneDecimalWithUnit) {
    const MoneyCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1560, "1.5K"},
        {1999, "1.9K"},
        {2300, "2.3K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {2500000, "2.5M"},
        {999999900, "999.9M"},
        {999999999, "1B"},  // the amount becomes a float first, and
                            // that rounds it up to 10^9
                            // {1000000000, "1B"}, {1250000000000,
                            // "1.2T"},
        {-5, "-5"},
    };
    for (const MoneyCase& c : cases) EXPECT_EQ(FormatUtil::FormatMoney(c.money), c.expected) << c.money;
}

// 10^18 divided by 10^12 leaves 1000000 before the T.
TEST(FormatUtilTest, FormatMoneyNeverUsesAnExponent) {
    // The largest amounts leave millions of trillions, which a shortest-form writer could print as 1e+06.
    EXPECT_EQ(FormatUtil::FormatMoney(1'000'000'000'000'000'000), "1000000T");
}

// A negative amount becomes 0 here, whereas FormatMoney keeps the sign.
TEST(FormatUtilTest, FormatMoneyDetailGroupsThousands) {
    const MoneyCase cases[] = {
        {-5, "0"},
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
    };
    for (const MoneyCase& c : cases) EXPECT_EQ(FormatUtil::FormatMoneyDetail(c.money), c.expected) << c.money;
}

TEST(FormatUtilTest, FormatHighScoreAbbreviatesAboveFourDigits) {
    EXPECT_EQ(FormatUtil::FormatHighScore(9999), "9,999");
    EXPECT_EQ(FormatUtil::FormatHighScore(10000), "10K");
}

// One decimal is kept. -1.51 becomes -15.1 tenths, floored to -16, hence -1.6; cutting towards
// zero would give -1.5.
TEST(FormatUtilTest, Floor2RoundsTowardsMinusInfinity) {
    EXPECT_FLOAT_EQ(FormatUtil::Floor2(1.56f), 1.5f);
    EXPECT_FLOAT_EQ(FormatUtil::Floor2(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(FormatUtil::Floor2(-1.51f), -1.6f);
}

}  // namespace
}  // namespace fletchwold
