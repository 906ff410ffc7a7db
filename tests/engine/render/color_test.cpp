/*
 * Checks that colours are read from hex text, with or without a leading #, and blended between two
 * ends. Failed parsing must return false and leave the output untouched.
 */
#include "engine/render/color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw {
namespace {

TEST(ColorTest, FromHexReadsEveryAcceptedForm) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Case cases[] = {
        {"#FF0000", Color::FromBytes(255, 0, 0)},
        {"00ff80", Color::FromBytes(0, 255, 128)},
        {"#12345678", Color::FromBytes(0x12, 0x34, 0x56, 0x78)},
        {"aBcDeF00", Color::FromBytes(0xab, 0xcd, 0xef, 0)},
    };
    for (const Case& c : cases) {
        Color out = Color::Clear();
        EXPECT_TRUE(Color::FromHex(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

// Other lengths than six or eight digits are refused. The last entry goes wrong after two good
// bytes, so nothing may be written until the whole text is read.
TEST(ColorTest, FromHexRefusesBadTextAndLeavesTheOutputAlone) {
    const char* bad[] = {"",        "#",      "#FFF",     "#FF00000", "#FF0000000",
                         "#GG0000", "FF 000", "##FF0000", "#FF00zz80"};
    for (const char* text : bad) {
        Color out = Color::FromBytes(1, 2, 3, 4);
        EXPECT_FALSE(Color::FromHex(text, out)) << text;
        EXPECT_EQ(out, Color::FromBytes(1, 2, 3, 4)) << text;
    }
    Color out;
    EXPECT_FALSE(Color::FromHex(nullptr, out));
}

TEST(ColorTest, LerpClampsItsFraction) {
    const Color from{0, 0, 0, 0}, to{1, 0.5f, 0.25f, 1};
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    EXPECT_EQ(Color::Lerp(from, to, -2.0f), from);
    EXPECT_EQ(Color::Lerp(from, to, 7.0f), to);
    // NaN fails both range comparisons, so a plain clamp would pass it on; it has to count as 0.
    EXPECT_EQ(Color::Lerp(from, to, std::nanf("")), from);
}

}  // namespace
}  // namespace fw
