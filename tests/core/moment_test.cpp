/*
 * Checks the two forms of a moment, wall-clock ticks and UTC ticks tagged in the top bits, against
 * a manual clock that stands in for the current one during each test. Expected values come from
 * the same UTC and offset constants the clock is built with, so nothing depends on the real time
 * or time zone.
 */
#include "core/moment.h"

#include <gtest/gtest.h>

#include "engine/app/manual_clock.h"

namespace fletchwold {
namespace {

class MomentTest : public ::testing::Test {
  protected:
    void SetUp() override { fw::Clock::SetCurrent(&clock_); }
    void TearDown() override { fw::Clock::SetCurrent(nullptr); }

    // 2022-11-01 10:00:00 UTC; the device is two hours ahead.
    static constexpr int64_t kUtc = 638'028'936'000'000'000;
    static constexpr int64_t kOffset = 2 * 3600;
    fw::ManualClock clock_{kUtc, kOffset};
};

TEST_F(MomentTest, LocalMomentsAreWallClockTicks) {
    EXPECT_EQ(Moment::LocalNow(), kUtc + kOffset * fw::Clock::kTicksPerSecond);
}

TEST_F(MomentTest, TaggedMomentsAreUtcTicksWithBit63AndReadBackAsLocal) {
    const int64_t tagged = Moment::TaggedNow();
    // Bit 63 is the sign bit, so a tagged moment is negative.
    EXPECT_LT(tagged, 0);
    EXPECT_EQ(static_cast<uint64_t>(tagged) >> 62, 0b10u) << "bit 63 set, bit 62 clear";
    EXPECT_EQ(static_cast<uint64_t>(tagged) & ((uint64_t{1} << 62) - 1), static_cast<uint64_t>(kUtc));
    EXPECT_EQ(Moment::DecodeTagged(tagged), Moment::LocalNow());

    EXPECT_EQ(Moment::EncodeTagged(Moment::LocalNow()), tagged);
    // Decoding masks both top bits, whatever a foreign writer left there.
    EXPECT_EQ(Moment::DecodeTagged(static_cast<int64_t>(static_cast<uint64_t>(kUtc) | (uint64_t{3} << 62))),
              Moment::LocalNow());
    EXPECT_EQ(Moment::DecodeTagged(kUtc), Moment::LocalNow());
}

TEST_F(MomentTest, ATaggedMomentKeepsItsInstantWhenTheTimeZoneChanges) {
    const int64_t tagged = Moment::TaggedNow();
    clock_.SetOffsetSeconds(-5 * 3600);
    clock_.AdvanceSeconds(60);
    // Both sides use the new offset of minus five hours, so it cancels out and only the 60 seconds
    // that passed remain.
    EXPECT_EQ(Moment::LocalNow() - Moment::DecodeTagged(tagged), 60 * fw::Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace fletchwold
