#pragma once

namespace fw {

/// Keeps a mixed float stream under a ceiling: where a frame's loudest channel would pass it, the gain
/// drops at once to just what keeps it under, then recovers smoothly towards 1 over the release time.
/// With the clips and music gain-staged below the ceiling it only acts on the rare pile-up (an arrow
/// rain over the music), so it never clips and is rarely heard. Runs on the audio thread; an instance
/// belongs to one stream.
class PeakLimiter {
  public:
    /// `ceiling` is the largest magnitude let through (1 is full scale).
    PeakLimiter(int sampleRate, int channels, float ceiling, float releaseSeconds);

    /// Limits `frames` frames of interleaved samples in place.
    void Process(float* samples, int frames);

    float gain() const { return gain_; }

  private:
    int channels_;
    float ceiling_;
    float recovery_;  // the share of the gap to 1 kept per frame
    float gain_ = 1.0f;
};

}  // namespace fw
