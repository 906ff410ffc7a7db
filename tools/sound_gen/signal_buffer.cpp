/*
 * Mixes a clip in doubles and converts it to 16-bit at the end. Voices sum through add without any
 * limit on level, so normalize and fadeOutTail belong after the last add and before toPcm16, which
 * clips what still exceeds full scale.
 */
#include "tools/sound_gen/signal_buffer.h"

#include <algorithm>
#include <cmath>

namespace fw::tools {

SignalBuffer::SignalBuffer(int sampleRate, int64_t length, bool looping)
    : sampleRate_(sampleRate), looping_(looping), samples_(static_cast<size_t>(length), 0.0) {}

int64_t SignalBuffer::indexOf(double seconds) const { return std::llround(seconds * sampleRate_); }

void SignalBuffer::add(int64_t index, double value) {
    const int64_t n = length();
    if (looping_) {
        index %= n;
        // C++ remainders keep the sign: with n = 100, index -1 stays -1 and becomes 99 here.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<size_t>(index)] += value;
}

void SignalBuffer::fadeOutTail(double seconds) {
    const int64_t n = length();
    const int64_t fade = std::min(n, indexOf(seconds));
    // Runs backwards from the last sample, which becomes 0; a four-sample fade gives 0, 0.25, 0.5,
    // 0.75.
    for (int64_t i = 0; i < fade; ++i) samples_[static_cast<size_t>(n - 1 - i)] *= double(i) / double(fade);
}

void SignalBuffer::normalize(double peak) {
    double loudest = 0.0;
    for (double s : samples_) loudest = std::max(loudest, std::fabs(s));
    // A silent clip would divide by zero.
    if (loudest <= 0.0) return;
    const double gain = peak / loudest;
    for (double& s : samples_) s *= gain;
}

std::vector<int16_t> SignalBuffer::toPcm16() const {
    std::vector<int16_t> pcm(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        const double s = std::clamp(samples_[i], -1.0, 1.0);
        pcm[i] = static_cast<int16_t>(std::lround(s * 32767.0));
    }
    return pcm;
}

}  // namespace fw::tools
