/*
 * Renders tones, noise bursts and plucked strings sample by sample and adds them to the shared
 * buffer, so calls may overlap in time. A tone runs from glide through oscillator and optional
 * lowpass to its envelope; a burst sends noise through a filter that can sweep. Bursts and plucks
 * draw from one noise sequence, so adding, removing or reordering them changes the noise of those
 * that follow.
 */
#include "tools/sound_gen/synth.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound_gen/state_variable_filter.h"

namespace fw::tools {

namespace {
constexpr double kTwoPi = 2.0 * M_PI;

// Band-limited step correction, so saw and square edges do not alias into a hiss at 22 kHz.
double polyBlep(double t, double dt) {
    // t is the phase within the cycle and dt the phase step per sample, so only samples within one
    // step of the wrap change. At t = 0 this gives -1, which lifts the saw from -1 to 0, the
    // middle of its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Waveform wave, double phase, double dt, double fmRatio, double fmIndex) {
    const double t = phase - std::floor(phase);
    switch (wave) {
        case Waveform::Sine:
            // Uses the unwrapped phase: wrapping it would make the modulator jump each cycle when
            // fmRatio is not whole.
            return std::sin(kTwoPi * phase + fmIndex * std::sin(kTwoPi * phase * fmRatio));
        case Waveform::Triangle:
            return 4.0 * std::fabs(t - 0.5) - 1.0;
        case Waveform::Saw:
            return 2.0 * t - 1.0 - polyBlep(t, dt);
        case Waveform::Square: {
            // Phase shifted by half a cycle, so the falling edge at 0.5 gets its own correction.
            const double half = t + 0.5 - std::floor(t + 0.5);
            return (t < 0.5 ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(half, dt);
        }
    }
    return 0.0;
}

double glide(double from, double to, double t, double length) {
    if (to <= 0.0 || length <= 0.0) return from;
    // Needs `from` above zero. 400 to 100 passes 200 at the halfway point, and the min holds the
    // end value through the release.
    return from * std::pow(to / from, std::min(t / length, 1.0));
}
}  // namespace

void Synth::play(const Tone& tone) {
    const double sr = out_.sampleRate();
    const int64_t first = out_.indexOf(tone.start);
    const int64_t count = out_.indexOf(tone.length + tone.env.release);
    const double detune = std::pow(2.0, tone.detuneCents / 1200.0);
    StateVariableFilter filter(sr);
    double phase = 0.0;
    double phase2 = 0.25;
    for (int64_t i = 0; i < count; ++i) {
        const double t = i / sr;
        double f = glide(tone.freq, tone.freqEnd, t, tone.length);
        if (tone.vibratoSemitones > 0.0)
            f *= std::pow(2.0, tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoRate * t));
        const double dt = f / sr;
        // Summing steps keeps the wave continuous while glide and vibrato change f.
        phase += dt;
        double s =
            oscillator(tone.wave, phase, dt, tone.fmRatio, tone.fmIndex * tone.env.level(t, tone.length));
        if (tone.detuneCents != 0.0) {
            phase2 += dt * detune;
            s = 0.5 * (s + oscillator(tone.wave, phase2, dt * detune, tone.fmRatio, 0.0));
        }
        if (tone.lowpass > 0.0) s = filter.process(s, tone.lowpass, 0.7, FilterMode::Low);
        out_.add(first + i, s * tone.gain * tone.env.level(t, tone.length));
    }
}

void Synth::play(const NoiseBurst& burst) {
    const double sr = out_.sampleRate();
    const int64_t first = out_.indexOf(burst.start);
    const int64_t count = out_.indexOf(burst.length + burst.env.release);
    StateVariableFilter filter(sr);
    for (int64_t i = 0; i < count; ++i) {
        const double t = i / sr;
        const double cutoff = glide(burst.cutoff, burst.cutoffEnd, t, burst.length);
        const double s = filter.process(noise_.next(), cutoff, burst.q, burst.mode);
        out_.add(first + i, s * burst.gain * burst.env.level(t, burst.length));
    }
}

void Synth::pluck(double start, double freq, double seconds, double gain, double brightness) {
    const double sr = out_.sampleRate();
    // The line holds whole samples: 22050 / 440 = 50.1 becomes 50, so high notes are tuned more
    // coarsely.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::lround(sr / freq)));
    std::vector<double> line(period);
    for (double& v : line) v = noise_.next();
    const int64_t first = out_.indexOf(start);
    const int64_t count = out_.indexOf(seconds);
    // The fade takes the last 0.05 s, or half of a note shorter than 0.1 s.
    const int64_t fadeFrom = count - out_.indexOf(std::min(0.05, seconds * 0.5));
    double previous = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i) % period;
        const double s = line[at];
        // The averaging filter darkens the string as it rings; brightness keeps more of the raw pluck.
        const double next = line[(at + 1) % period];
        // Each trip round the line also loses 0.4 percent, so high notes, with their shorter
        // lines, die away sooner.
        line[at] = 0.996 * (brightness * s + (1.0 - brightness) * 0.5 * (s + next));
        const double fade = i < fadeFrom ? 1.0 : double(count - i) / double(count - fadeFrom);
        const double smoothed = 0.5 * (s + previous);
        previous = s;
        out_.add(first + i, smoothed * gain * fade);
    }
}

}  // namespace fw::tools
