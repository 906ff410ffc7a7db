#pragma once

namespace fw {

/// The shape of a tween's progress over one pass. Each ease maps a linear progress t in [0, 1] to the
/// eased progress: 0 at t = 0 and 1 at t = 1; the back eases overshoot in between (below 0 or above 1).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// The ease of every tween that sets none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far the back eases overshoot (the customary 1.70158, about 10 % past the end for OutBack).
inline constexpr float kBackOvershoot = 1.70158f;

/// The eased progress for the linear progress `t`; t outside [0, 1] is clamped. Pure.
float Evaluate(Ease ease, float t);

}  // namespace fw
