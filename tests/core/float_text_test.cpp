/*
 * Compares the three ways FloatText writes a float with what std::to_chars prints for the same
 * value. Two generators supply the inputs, one of awkward values and one of pseudo-random bit
 * patterns, and both go through the same comparison. Infinities and NaN are checked apart, against
 * fixed names.
 */
#include "core/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace fletchwold {
namespace {

// to_chars writes no terminating zero, so the string is built up to the returned end pointer. The
// longest fixed forms need about 50 characters, well within the buffer.
std::string ToChars(float value) {
    char buffer[128];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
std::string ToChars(float value, std::chars_format format) {
    char buffer[128];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format).ptr);
}

// Copying the bytes keeps the exact bit pattern; reading it through a cast pointer would break the
// aliasing rules.
float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Where shortest printing goes wrong: powers of two (an uneven rounding interval) and their neighbours,
// powers of ten, integers past 2^24, the ends of the range and the subnormals.
std::vector<float> HardCases() {
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 0.1f,
                                 0.5f,
                                 1.0f,
                                 100.0f,
                                 123456792.0f,
                                 16777217.0f,
                                 0.3f,
                                 2.5e-5f,
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::lowest()};
    // 2^-149 is the smallest subnormal and 2^127 the largest power of two a float can hold.
    for (int e = -149; e <= 127; ++e) {
        const float p = std::ldexp(1.0f, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0f),
                                     std::nextafter(p, std::numeric_limits<float>::infinity()), -p});
    }
    for (int e = -45; e <= 38; ++e) {
        const float p = std::pow(10.0f, static_cast<float>(e));
        values.insert(values.end(), {p, std::nextafter(p, 0.0f),
                                     std::nextafter(p, std::numeric_limits<float>::infinity())});
    }
    return values;
}

// Finite floats spread over every exponent, from a fixed seed.
std::vector<float> ManyFloats(int count) {
    std::vector<float> values;
    uint32_t state = 12345u;
    while (static_cast<int>(values.size()) < count) {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so each run tests the same values.
        state = state * 1664525u + 1013904223u;
        const float value = FromBits(state);
        // Patterns with all exponent bits set are infinities or NaN; they are skipped without
        // counting towards `count`.
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// Comparing text, not numbers, also tells -0 from 0. ASSERT leaves this helper at the first
// mismatch, which avoids thousands of repeated failures.
void ExpectSameAsToChars(const std::vector<float>& values) {
    for (float value : values) {
        ASSERT_EQ(FloatText::Shortest(value), ToChars(value)) << "bits of " << value;
        ASSERT_EQ(FloatText::Fixed(value), ToChars(value, std::chars_format::fixed)) << value;
        ASSERT_EQ(FloatText::Scientific(value), ToChars(value, std::chars_format::scientific)) << value;
    }
}

TEST(FloatText, WritesHardCasesAsToCharsDoes) { ExpectSameAsToChars(HardCases()); }

TEST(FloatText, WritesManyFloatsAsToCharsDoes) { ExpectSameAsToChars(ManyFloats(40000)); }

TEST(FloatText, NonFiniteValuesHaveTheirNames) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(FloatText::Shortest(inf), "inf");
    EXPECT_EQ(FloatText::Fixed(-inf), "-inf");
    EXPECT_EQ(FloatText::Scientific(std::numeric_limits<float>::quiet_NaN()), "nan");
}

}  // namespace
}  // namespace fletchwold
