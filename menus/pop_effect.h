#pragma once

namespace fw {
class Transform;
}

namespace fletchwold {

/// The pop of something just improved (an upgraded level, an evolved item): it jumps larger and
/// settles back to its size with a little overshoot.
class PopEffect {
  public:
    static constexpr float kPeakScale = 1.35f;
    static constexpr float kSeconds = 0.35f;

    /// Pops `target` (nothing for null) from `peakScale` back to scale 1 over `seconds`.
    static void Play(fw::Transform* target, float peakScale = kPeakScale, float seconds = kSeconds);
};

}  // namespace fletchwold
