/*
 * Checks the command line parser and the two strict text readers for dates and numbers. Valid
 * input is compared with exact values, and malformed input has to come back as an error or an
 * empty optional.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/iso_date_time.h"
#include "app/number_text.h"
#include "engine/app/clock.h"

namespace fletchwold {
namespace {

TEST(CommandLineTest, DefaultsWithoutFlags) {
    const auto result = CommandLine::Parse({});
    EXPECT_TRUE(result.error.empty());
    EXPECT_FALSE(result.help);
    EXPECT_EQ(result.config.windowWidth, 1280);
    EXPECT_EQ(result.config.windowHeight, 720);
    EXPECT_FALSE(result.config.headless);
    EXPECT_FALSE(result.config.seed.has_value());
    EXPECT_EQ(result.config.ads, AppConfig::AdsMode::Fill);
    EXPECT_EQ(result.config.store, AppConfig::StoreMode::Ready);
}

TEST(CommandLineTest, ReadsEveryFlag) {
    const auto result = CommandLine::Parse({"--headless", "--drive", "--data-dir", "/tmp/fw", "--window",
                                            "800x600", "--fullscreen", "--seed", "42", "--clock",
                                            "2024-03-01T08:30:00", "--ads", "nofill", "--store", "offline"});
    // Stops the test on a parse error, because the clock value is dereferenced below and would be
    // empty.
    ASSERT_TRUE(result.error.empty()) << result.error;
    const AppConfig& c = result.config;
    EXPECT_TRUE(c.headless && c.drive && c.fullscreen);
    EXPECT_EQ(c.dataDir, "/tmp/fw");
    EXPECT_EQ(c.windowWidth, 800);
    EXPECT_EQ(c.windowHeight, 600);
    // The seed is optional; comparing it with a plain number also fails when it is unset.
    EXPECT_EQ(c.seed, 42u);
    EXPECT_EQ(IsoDateTime::FormatTicks(*c.clockLocalTicks), "2024-03-01T08:30:00");
    EXPECT_EQ(c.ads, AppConfig::AdsMode::NoFill);
    EXPECT_EQ(c.store, AppConfig::StoreMode::Offline);
    EXPECT_TRUE(CommandLine::Parse({"--help"}).help);
}

TEST(CommandLineTest, BadFlagsGiveOneLine) {
    // Covers an unknown flag, a word without dashes, missing, malformed or empty values, and a
    // flag given twice.
    const std::vector<std::vector<std::string>> bad = {
        {"--speed"},
        {"headless"},
        {"--window"},
        {"--window", "1280"},
        {"--window", "0x720"},
        {"--window", "1280x720x2"},
        {"--window", "-1280x720"},
        {"--seed", "-3"},
        {"--seed", "abc"},
        {"--clock", "tomorrow"},
        {"--ads", "always"},
        {"--store", "open"},
        {"--data-dir", ""},
        {"--headless", "--headless"},
    };
    for (const auto& args : bad) {
        const auto result = CommandLine::Parse(args);
        EXPECT_FALSE(result.error.empty()) << args[0];
        // The message has to stay on a single line, whatever the bad argument was.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

TEST(IsoDateTimeTest, RoundTripsThroughTicks) {
    EXPECT_EQ(IsoDateTime::ParseTicks("1970-01-01T00:00:00"), fw::Clock::kUnixEpochTicks);
    // Tick zero is the first second of year 1, so the Unix epoch is a large positive count and
    // dates before 1970 need no negative ticks.
    EXPECT_EQ(IsoDateTime::ParseTicks("0001-01-01T00:00:00"), 0);
    // Edges of the calendar: a leap day, the day after February in a century year that is a leap
    // year, the second before the Unix epoch, and the last and nearly first seconds of the range.
    for (const char* text : {"2024-02-29T23:59:59", "2000-03-01T00:00:00", "1969-12-31T23:59:59",
                             "9999-12-31T23:59:59", "0001-01-01T00:00:01"}) {
        const auto ticks = IsoDateTime::ParseTicks(text);
        ASSERT_TRUE(ticks.has_value()) << text;
        EXPECT_EQ(IsoDateTime::FormatTicks(*ticks), text);
        // Sub-second ticks are dropped, never rounded up into the next second.
        EXPECT_EQ(IsoDateTime::FormatTicks(*ticks + fw::Clock::kTicksPerSecond - 1), text);
    }
    // 1900 divides by 100 but not by 400, so it has no 29 February. The others are a 31st of
    // April, year zero, a one-digit month, a second of 60 and a zone suffix.
    for (const char* bad : {"1900-02-29T00:00:00", "2024-04-31T00:00:00", "0000-01-01T00:00:00",
                            "2024-1-01T00:00:00", "2024-01-01T00:00:60", "2024-01-01T00:00:00Z"}) {
        EXPECT_FALSE(IsoDateTime::ParseTicks(bad).has_value()) << bad;
    }
}

TEST(NumberTextTest, IsStrict) {
    EXPECT_EQ(NumberText::ParseDecimal("0.1"), 0.1);
    EXPECT_EQ(NumberText::ParseDecimal("-12.50"), -12.5);
    EXPECT_EQ(NumberText::ParseDecimal("+3"), 3.0);
    // The lowest 64-bit value has no positive counterpart, so a reader that parsed the digits
    // first and negated afterwards would overflow here. One past the highest value is refused on
    // the next line.
    EXPECT_EQ(NumberText::ParseInteger("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(NumberText::ParseInteger("9223372036854775808"));
    EXPECT_EQ(NumberText::ParseUnsigned("18446744073709551615"), UINT64_MAX);
    EXPECT_FALSE(NumberText::ParseUnsigned("18446744073709551616"));
    // A decimal needs digits on both sides of its point, takes one sign at most, and allows no
    // spaces, exponent, hexadecimal or words.
    for (const char* bad : {"", "-", "+", "1.", ".1", "1e2", "1,5", " 1", "1 ", "0x1", "nan", "--1"}) {
        EXPECT_FALSE(NumberText::ParseDecimal(bad)) << bad;
    }
    EXPECT_FALSE(NumberText::ParseInteger("1.0"));
    // Unlike the decimal reader, which takes "+3", the unsigned one refuses a leading plus.
    EXPECT_FALSE(NumberText::ParseUnsigned("+1"));
}

}  // namespace
}  // namespace fletchwold
