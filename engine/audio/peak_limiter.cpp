/*
 * Scales all channels of a frame by one gain, which keeps their balance, and carries that gain
 * across Process calls.
 */
#include "engine/audio/peak_limiter.h"

#include <algorithm>
#include <cmath>

namespace fw {

PeakLimiter::PeakLimiter(int sampleRate, int channels, float ceiling, float releaseSeconds)
    : channels_(std::max(channels, 1)),
      ceiling_(ceiling),
      recovery_(
          std::exp(-1.0f / (std::max(releaseSeconds, 1e-4f) * static_cast<float>(std::max(sampleRate, 1))))) {
}

void PeakLimiter::Process(float* samples, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        float* at = samples + static_cast<long>(frame) * channels_;
        float peak = 0.0f;
        for (int c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(at[c]));
        gain_ = 1.0f - (1.0f - gain_) * recovery_;
        // Checked after the recovery step, so recovery cannot lift a frame over the ceiling: peak
        // 1.78 with ceiling 0.89 gives gain 0.5.
        if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
        for (int c = 0; c < channels_; ++c) at[c] *= gain_;
    }
}

}  // namespace fw
