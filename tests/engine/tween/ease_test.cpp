/*
 * Checks the easing curves as plain functions of progress from 0 to 1. A table pins the start,
 * middle and end of each listed curve, and two further tests cover clamping and the height of the
 * overshoot.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Separates In from Out shapes: InQuad gives 0.5^2 = 0.25, OutQuad gives 1 - 0.5^2 = 0.75. The
    // InOut curves are symmetric, so like Linear they pass through 0.5.
    float atHalf;
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasItsShapeHalfway) {
    const EaseCase cases[] = {
        {"Linear", Ease::Linear, 0.5f},
        {"InQuad", Ease::InQuad, 0.25f},
        {"OutQuad", Ease::OutQuad, 0.75f},
        {"InOutQuad", Ease::InOutQuad, 0.5f},
        {"OutCubic", Ease::OutCubic, 0.875f},
        {"OutQuart", Ease::OutQuart, 0.9375f},
        {"InOutSine", Ease::InOutSine, 0.5f},
        {"InBack", Ease::InBack, -0.0876975f},
        {"OutBack", Ease::OutBack, 1.0876975f},
        {"InOutBack", Ease::InOutBack, 0.5f},
        {"OutBounce", Ease::OutBounce, 0.765625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(EaseTest, ProgressOutsideThePassIsClamped) {
    // Exact equality holds because progress is clamped before the curve is applied, not the result
    // after it.
    EXPECT_EQ(Evaluate(Ease::OutBack, -0.5f), Evaluate(Ease::OutBack, 0.0f));
    EXPECT_EQ(Evaluate(Ease::OutBack, 1.5f), Evaluate(Ease::OutBack, 1.0f));
}

TEST(EaseTest, OutBackOvershootsByTheUsualTenPercent) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 0.002f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace fw
