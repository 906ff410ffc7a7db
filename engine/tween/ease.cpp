/*
 * Turns linear progress into eased progress with one closed formula per ease. Evaluate clamps its
 * input first, so the formulas, OutBounce included, only deal with 0 to 1. Nothing is stored
 * between calls.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace fw {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted to its own lowest point and raised. They meet at
// 1: at t = 1/2.75 the first gives 7.5625 / 7.5625 = 1, and the second, 0.5/2.75 before its low
// point, gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float c1 = kBackOvershoot;
    constexpr float c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutQuart: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InBack:
            // Dips below 0 first: t = 0.5 gives about 0.338 - 0.425 = -0.088.
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack: {
            // The in-out variant overshoots more on each side so that its halves keep the usual look.
            constexpr float c2 = c1 * 1.525f;
            // Doubling t gives each half a full unit; both formulas yield 0.5 at u = 1, so the
            // halves join without a jump.
            const float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * u * u * ((c2 + 1.0f) * u - c2);
            const float v = u - 2.0f;
            return 0.5f * (v * v * ((c2 + 1.0f) * v + c2) + 2.0f);
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace fw
