#pragma once
#include <string>
#include <string_view>

namespace fw {

/// What an Animator layer plays now.
struct AnimatorStateInfo {
    std::string name;
    /// 0 at the start of the clip, 1 at its end. A looping clip wraps to [0, 1); a clip that does not loop
    /// stops at 1, or shows the time Play gave it when that lies outside [0, 1].
    float normalizedTime = 0.0f;
    /// Seconds of the clip at speed 1.
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view state) const { return name == state; }
};

}  // namespace fw
