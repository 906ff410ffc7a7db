/*
 * Turns a double into an int, dealing with NaN and out-of-range values before the cast.
 */
#include "core/cut_towards_zero.h"

#include <cmath>
#include <limits>

namespace fletchwold {

int CutTowardsZero(double value) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (value <= kMin) {
        return std::numeric_limits<int>::min();
    }
    if (value >= kMax) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

}  // namespace fletchwold
