/*
 * Pins the text forms of numbers and bools in a saved game, for writing and for reading. Tables
 * fix exact spellings and refusals, while bulk loops check many floats bit for bit, either after a
 * round trip or against strtof. Parsers return success and write the value through a reference, so
 * the number tests also check that a refused text leaves that value alone.
 */
#include "core/xml_value.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace fletchwold {
namespace {

std::string FloatText(float value) {
    std::string text;
    XmlValue::AppendFloat(text, value);
    return text;
}

TEST(XmlValueTest, FloatsTakeTheSavedGameForms) {
    // Plain digits serve from 0.0001 to below 1E+09, and an exponent outside that range. The
    // digits are the fewest that read back to the same float: 123456789 is held as 123456792,
    // whose shortest form is 12345679 with a zero to fill the last place.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {60, "60"},
        {0.25f, "0.25"},
        {0, "0"},
        {-0.0f, "-0"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.0000125f, "1.25E-05"},
        {16777216, "16777216"},
        {123456789.0f, "123456790"},
        {1e9f, "1E+09"},
        {-1.5e10f, "-1.5E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {INFINITY, "INF"},
        {-INFINITY, "-INF"},
        {NAN, "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatText(c.value), c.text);
        float back = 12345;
        ASSERT_TRUE(XmlValue::ParseFloat(c.text, back)) << c.text;
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            // Comparing bits tells -0 from 0, which == would not.
            EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(c.value)) << c.text;
        }
    }
}

TEST(XmlValueTest, EveryFloatReadsBackBitForBit) {
    std::mt19937 bits(7);
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        // NaN has many bit patterns but one text, so its bits can't come back.
        if (std::isnan(value)) {
            continue;
        }
        const std::string text = FloatText(value);
        float back = 0;
        ASSERT_TRUE(XmlValue::ParseFloat(text, back)) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << text;
        // The longest form is a sign, nine digits with a point, and E with a signed two-digit
        // exponent: 1 + 10 + 4 = 15.
        ASSERT_LE(text.size(), 15u) << text;
    }
}

TEST(XmlValueTest, ShortDecimalsReadAsTheNearestFloat) {
    // Short decimals take a quicker path than long ones; both must round as strtof does.
    for (const char* format : {"%d", "%d.%d", "0.%04d", "-%d.%03d", "%d.%07d", "0.%010d"}) {
        for (int i = 0; i < 30000; ++i) {
            char text[40];
            // Formats with one placeholder ignore the extra argument. For i = 1 the texts are
            // 7919, 7919.1, 0.7919, -7919.001, 7919.0000001 and 0.0000007919. The first number
            // stays below 16777300, just above 2^24, where floats stop holding every integer.
            std::snprintf(text, sizeof text, format, i * 7919 % 16777300, i);
            float value = 0;
            ASSERT_TRUE(XmlValue::ParseFloat(text, value)) << text;
            ASSERT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(std::strtof(text, nullptr)))
                << text;
        }
    }
}

TEST(XmlValueTest, FloatsFromOtherWritersAreAccepted) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"1e-05", 0.00001f}, {"1.0E-5", 0.00001f}, {" 60.000 ", 60}, {"+2", 2},  {".5", 0.5f},
        {"5.", 5},           {"\n\t-3\r\n", -3},   {"1E+2", 100},    {"007", 7},
    };
    for (const auto& c : cases) {
        float value = 0;
        EXPECT_TRUE(XmlValue::ParseFloat(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(XmlValueTest, MalformedOrOutOfRangeNumbersAreRefused) {
    // 1E+39 is above the largest float and 1E-50 would round to zero; both are refused instead of
    // becoming infinity or 0. Infinity and NaN are taken just in the exact spellings INF, -INF and
    // NaN.
    for (const char* text :
         {"",    " ",   "-",        "+",   ".",   "1E",   "1e+",   "abc",   "1.5x", "1 2", "1,5",
          "inf", "nan", "infinity", "+-1", "--1", "0x10", "1E+39", "1E-50", "+INF", "-NaN"}) {
        float value = 42;
        EXPECT_FALSE(XmlValue::ParseFloat(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, 42) << "a refused text leaves the value alone: " << text;
    }
}

TEST(XmlValueTest, IntegersAreReadWholeAndInRange) {
    const struct {
        const char* text;
        bool ok;
        int32_t value;
    } ints[] = {
        {"0", true, 0},
        {" 42 ", true, 42},
        {"+5", true, 5},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"1.0", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
    };
    for (const auto& c : ints) {
        // A refused text must leave this -7 in place, so a partly read number such as 12a can't
        // leak out.
        int32_t value = -7;
        EXPECT_EQ(XmlValue::ParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -7) << c.text;
    }
    int64_t tagged = 0;
    EXPECT_TRUE(XmlValue::ParseLong("-8584977162813575808", tagged));
    EXPECT_EQ(tagged, -8584977162813575808);
    EXPECT_FALSE(XmlValue::ParseLong("9223372036854775808", tagged));
    std::string text;
    // The smallest long has no positive counterpart, so writing it can't start by negating it as a
    // signed value.
    XmlValue::AppendInt(text, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(text, "-9223372036854775808");
}

TEST(XmlValueTest, BoolsAreTrueFalseOneOrZero) {
    // Spelling is exact, so True is refused, but white space around the word is allowed.
    const struct {
        const char* text;
        bool ok;
        bool value;
    } cases[] = {
        {"true", true, true},  {"false", true, false},  {"1", true, true},
        {"0", true, false},    {" true\n", true, true}, {"True", false, false},
        {"yes", false, false}, {"", false, false},      {"2", false, false},
    };
    for (const auto& c : cases) {
        bool value = false;
        EXPECT_EQ(XmlValue::ParseBool(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace fletchwold
