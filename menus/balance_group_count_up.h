#pragma once
#include <cstdint>

namespace fletchwold {

/// A number of the balance bar catching up with the stored value it shows. The stored value changes at
/// once; on screen a rise waits while the reward's coins fly to the bar, then counts up as they land,
/// and a fall (a purchase) shows at once.
class BalanceGroupCountUp {
  public:
    /// From a rise to the first coins landing on the bar, and the count's length.
    static constexpr float kLandDelay = 1.1f;
    static constexpr float kCountSeconds = 0.7f;

    /// Advances `seconds` towards `stored`; the number to show now.
    int64_t Step(int64_t stored, float seconds);
    /// Shows `stored` from now on, without counting.
    void Snap(int64_t stored);

  private:
    int64_t _shown = 0, _from = 0, _target = 0;
    float _elapsed = 0.0f;
    bool _snapped = false;
};

}  // namespace fletchwold
