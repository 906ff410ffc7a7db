#pragma once

#include "tools/sound_gen/envelope.h"

namespace fw::tools {

enum class Waveform { Sine, Triangle, Saw, Square };

// One pitched note. `length` is how long it is held; the envelope's release rings on after it.
struct Tone {
    double start = 0.0;
    double length = 0.1;
    double freq = 440.0;
    double freqEnd = 0.0;  // 0 keeps the pitch; otherwise an exponential glide over `length`
    Waveform wave = Waveform::Sine;
    double gain = 0.5;
    Envelope env;
    double vibratoRate = 0.0;
    double vibratoSemitones = 0.0;
    double detuneCents = 0.0;  // a second oscillator this far sharp thickens the sound
    double fmRatio = 0.0;      // with fmIndex > 0, a sine modulator at freq * ratio gives bells and metal
    double fmIndex = 0.0;
    double lowpass = 0.0;  // Hz; 0 leaves the tone unfiltered
};

}  // namespace fw::tools
