/*
 * Filters one sample per call and carries two state values to the next. Coefficients are
 * recomputed each time, so cutoff, q and mode may change mid-stream, but each signal needs its own
 * instance, fed in order.
 */
#include "tools/sound_gen/state_variable_filter.h"

#include <algorithm>
#include <cmath>

namespace fw::tools {

double StateVariableFilter::process(double input, double cutoffHz, double q, FilterMode mode) {
    // tan climbs towards infinity at half the sample rate; at 22050 Hz the cutoff stops at 9922.5.
    const double fc = std::clamp(cutoffHz, 10.0, sampleRate_ * 0.45);
    const double g = std::tan(M_PI * fc / sampleRate_);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode) {
        case FilterMode::Low:
            return v2;
        case FilterMode::Band:
            return v1;
        case FilterMode::High:
            return input - k * v1 - v2;
    }
    return v2;
}

}  // namespace fw::tools
