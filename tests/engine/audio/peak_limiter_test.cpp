/*
 * Runs a stereo limiter over sine waves and checks that no sample passes the ceiling, that a quiet
 * mix is left alone, and that the gain recovers after a burst.
 */
#include "engine/audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fw {
namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.89f;

/// `seconds` of a stereo sine of `amplitude`.
std::vector<float> Sine(float amplitude, float seconds) {
    std::vector<float> samples;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        const float value = amplitude * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / kRate);
        samples.push_back(value);
        // The second channel mirrors the first, so both signs of each value are tested.
        samples.push_back(-value);
    }
    return samples;
}

float Peak(const std::vector<float>& samples, size_t from = 0) {
    float peak = 0.0f;
    for (size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

TEST(PeakLimiterTest, NothingPassesTheCeilingAndAQuietMixPassesUntouched) {
    for (const float amplitude : {0.5f, 0.89f, 1.5f, 6.0f, 40.0f}) {
        // A fresh limiter for each amplitude, because the gain is carried from one Process call to
        // the next.
        PeakLimiter limiter(kRate, 2, kCeiling, 0.1f);
        std::vector<float> samples = Sine(amplitude, 0.5f);
        const std::vector<float> original = samples;
        // Process counts frames, and a stereo frame is two samples, hence the half.
        limiter.Process(samples.data(), static_cast<int>(samples.size() / 2));
        EXPECT_LE(Peak(samples), kCeiling + 1e-6f) << amplitude;
        if (amplitude <= kCeiling) {
            EXPECT_EQ(samples, original) << amplitude;
        }
    }
}

TEST(PeakLimiterTest, ABurstIsCaughtAtOnceAndTheGainComesBackAfterIt) {
    PeakLimiter limiter(kRate, 2, kCeiling, 0.1f);
    std::vector<float> burst = Sine(3.0f, 0.05f);
    limiter.Process(burst.data(), static_cast<int>(burst.size() / 2));
    EXPECT_LE(Peak(burst), kCeiling + 1e-6f) << "the first loud frame is already under the ceiling";
    // Bringing a peak of 3 down to 0.89 takes a gain of about 0.3.
    EXPECT_LT(limiter.gain(), 0.5f);
    // Half a second of a quiet mix (five release times) later the quiet mix is back to its own level.
    std::vector<float> after = Sine(0.4f, 0.5f);
    limiter.Process(after.data(), static_cast<int>(after.size() / 2));
    EXPECT_GT(limiter.gain(), 0.99f);
    // Looks at the last 8820 samples, a tenth of a second in stereo, when the gain has had 0.4 s
    // to recover.
    EXPECT_NEAR(Peak(after, after.size() - 2 * kRate / 10), 0.4f, 0.01f);
}

}  // namespace
}  // namespace fw
