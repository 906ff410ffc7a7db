/*
 * Eases a displayed number up to a stored one after a delay, restarting from the shown number
 * whenever the stored one changes.
 */
#include "menus/balance_group_count_up.h"

#include <algorithm>
#include <cmath>

namespace fletchwold {

void BalanceGroupCountUp::Snap(int64_t stored) {
    _shown = _from = _target = stored;
    _elapsed = 0.0f;
    _snapped = true;
}

int64_t BalanceGroupCountUp::Step(int64_t stored, float seconds) {
    if (!_snapped || stored < _shown) {
        Snap(stored);
        return _shown;
    }
    if (stored != _target) {
        // A new rise (or a further one during the count) counts on from what is shown.
        _from = _shown;
        _target = stored;
        _elapsed = 0.0f;
    }
    if (_shown == _target) return _shown;
    _elapsed += seconds;
    if (_elapsed <= kLandDelay) return _shown;
    const float t = std::min((_elapsed - kLandDelay) / kCountSeconds, 1.0f);
    // Fast at first, then slowing: from 100 to 200, 1.45 s after the rise t is 0.5, eased is 0.75
    // and 175 shows.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    _shown = _from + static_cast<int64_t>(std::llround(static_cast<double>(_target - _from) * eased));
    if (t >= 1.0f) _shown = _target;
    return _shown;
}

}  // namespace fletchwold
