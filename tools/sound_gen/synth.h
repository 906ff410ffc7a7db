#pragma once

#include <cstdint>

#include "tools/sound_gen/noise_burst.h"
#include "tools/sound_gen/noise_source.h"
#include "tools/sound_gen/signal_buffer.h"
#include "tools/sound_gen/tone.h"

namespace fw::tools {

// Renders notes and noises into a clip. All randomness comes from the seed, so renders repeat exactly.
class Synth {
  public:
    Synth(SignalBuffer& out, uint32_t seed) : out_(out), noise_(seed) {}

    void play(const Tone& tone);
    void play(const NoiseBurst& burst);
    // A plucked string (Karplus-Strong): bow strings and harp-like arpeggios.
    void pluck(double start, double freq, double seconds, double gain, double brightness);
    NoiseSource& random() { return noise_; }
    int sampleRate() const { return out_.sampleRate(); }

  private:
    SignalBuffer& out_;
    NoiseSource noise_;
};

}  // namespace fw::tools
