/*
 * Composes the two looping music tracks in code. A theme walks its bars and takes the chord root
 * of the bar from a table of scale degrees; accompaniment, bass and melody are offsets from that
 * root, turned into notes by Harmony. Clock turns beats into seconds, so the tempo is set in one
 * place per theme. Melody bars point at short motifs that playMotif transposes to the current
 * chord, and musicRecipes derives the clip length from the same bar count and tempo.
 */
#include <vector>

#include "tools/sound_gen/clip_recipe.h"
#include "tools/sound_gen/harmony.h"
#include "tools/sound_gen/pitch.h"

namespace fw::tools {

namespace {

// Both tempos give a whole number of samples per beat at 22050 Hz, so the loop length is sample-exact.
constexpr double kMenuBpm = 105.0;
constexpr int kMenuBars = 16;
constexpr double kFightBpm = 140.0;
constexpr int kFightBars = 24;

// Four beats to a bar. The menu lasts 16 * 4 * 60 / 105 = 36.57 s, which is 64 beats of 12600
// samples; the fight lasts 41.14 s, 96 beats of 9450 samples.
double barsToSeconds(int bars, double bpm) { return bars * 4 * 60.0 / bpm; }

struct MotifNote {
    double beat;
    double beats;
    int degree;  // relative to the bar's chord root
};
using Motif = std::vector<MotifNote>;

// Where a tune is in time: beats to seconds at one tempo.
struct Clock {
    double bpm;
    double at(double beat) const { return beat * 60.0 / bpm; }
};

NoiseBurst drumNoise(double start, double length, double gain, FilterMode mode, double cutoff) {
    NoiseBurst n;
    n.start = start;
    n.length = length;
    n.gain = gain;
    n.mode = mode;
    n.cutoff = cutoff;
    // Decay and release are shares of the length, so a short hat and a long crash have the same
    // shape.
    n.env = {0.001, length * 0.4, 0.0, length * 0.6};
    return n;
}

Tone kick(double start, double gain) {
    Tone t;
    t.start = start;
    t.length = 0.12;
    t.freq = 130.0;
    t.freqEnd = 45.0;
    t.gain = gain;
    t.env = {0.001, 0.08, 0.0, 0.08};
    return t;
}

Tone held(double start, double length, double note, Waveform wave, double gain, Envelope env) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = midiToHz(note);
    t.wave = wave;
    t.gain = gain;
    t.env = env;
    return t;
}

// `voice` is a by-value template: start, length and pitch are overwritten per note and the timbre
// stays. Notes get 90 percent of their beats, which separates repeated pitches. In menu bar 4
// (root 0), the first note of motif a has degree 4, so with 7 added it is degree 11, an octave and
// a fifth above the tonic: 55 + 12 + 7 = 74, starting at beat 16, or 9.14 s.
void playMotif(Synth& s, const Clock& clock, double barBeat, const Motif& motif, const Harmony& key, int root,
               int octaveDegrees, Tone voice) {
    for (const MotifNote& m : motif) {
        voice.start = clock.at(barBeat + m.beat);
        voice.length = clock.at(m.beats) * 0.9;
        voice.freq = midiToHz(key.note(root + m.degree + octaveDegrees));
        s.play(voice);
    }
}

void menuTheme(Synth& s) {
    const Clock clock{kMenuBpm};
    const Harmony key(55, false);  // G major: a calm walk across the map
    // One chord root per bar as a scale degree counted from 0. Keep this table and the melody
    // table at kMenuBars entries, as C++ fills missing ones with 0 or null without complaint.
    const int chords[kMenuBars] = {0, 4, 5, 3, 0, 4, 3, 4, 5, 3, 0, 4, 3, 4, 0, 0};
    const Motif a = {{0, 1.5, 4}, {1.5, 0.5, 3}, {2, 1, 2}, {3, 1, 4}};
    const Motif b = {{0, 1, 2}, {1, 1, 4}, {2, 2, 7}};
    const Motif c = {{0, 0.5, 4}, {0.5, 0.5, 5}, {1, 1, 4}, {2, 1, 2}, {3, 1, 0}};
    const Motif d = {{0, 3, 2}, {3, 1, 1}};
    const Motif ending = {{0, 3.5, 0}};
    // A null entry means a bar without melody; the first four bars are an accompaniment intro.
    const Motif* melody[kMenuBars] = {nullptr, nullptr, nullptr, nullptr, &a, &b, &c, &d,
                                      &a,      &b,      &c,      &d,      &a, &c, &b, &ending};
    const int arpeggio[8] = {0, 2, 4, 7, 4, 2, 0, 2};

    // Start, length and note are placeholders that playMotif replaces.
    Tone flute = held(0, 0, 0, Waveform::Sine, 0.22, {0.04, 0.5, 0.7, 0.12});
    flute.vibratoRate = 5.0;
    flute.vibratoSemitones = 0.1;
    flute.fmRatio = 2.0;
    flute.fmIndex = 0.3;

    for (int bar = 0; bar < kMenuBars; ++bar) {
        const double beat0 = bar * 4.0;
        const int root = chords[bar];
        // Degrees 0, 2 and 4 above the root stack a triad that stays in key, so the scale decides
        // major or minor. Root 5 gives 76, 79 and 83, which is E minor.
        for (int tone : {0, 2, 4}) {
            Tone pad = held(clock.at(beat0), clock.at(4) * 0.95, key.note(root + tone + 7),
                            Waveform::Triangle, 0.07, {0.25, 1.0, 0.7, 0.5});
            pad.detuneCents = 10.0;
            s.play(pad);
        }
        // Eighth notes through the chord, two octaves (14 degrees) above its root.
        for (int i = 0; i < 8; ++i)
            s.pluck(clock.at(beat0 + 0.5 * i), midiToHz(key.note(root + arpeggio[i] + 14)), 0.9, 0.12, 0.05);
        // The bass plays the root an octave down, then the chord's fifth below it: root - 3 is the
        // fifth, root + 4, lowered by 7 degrees. Root 0 gives notes 43 and 50.
        s.play(held(clock.at(beat0), clock.at(2) * 0.9, key.note(root - 7), Waveform::Triangle, 0.35,
                    {0.01, 0.6, 0.5, 0.1}));
        s.play(held(clock.at(beat0 + 2), clock.at(2) * 0.9, key.note(root - 3), Waveform::Triangle, 0.3,
                    {0.01, 0.6, 0.5, 0.1}));
        if (melody[bar]) playMotif(s, clock, beat0, *melody[bar], key, root, 7, flute);
        // The kick joins together with the melody at bar 4.
        if (bar >= 4) {
            s.play(kick(clock.at(beat0), 0.3));
            s.play(kick(clock.at(beat0 + 2), 0.25));
        }
        for (int i = 0; i < 8; ++i)
            s.play(drumNoise(clock.at(beat0 + 0.5 * i), 0.04, i % 2 ? 0.06 : 0.03, FilterMode::High, 7000.0));
    }
}

void fightTheme(Synth& s) {
    const Clock clock{kFightBpm};
    const Harmony key(57, true);  // A minor, driving
    const int chords[kFightBars] = {0, 5, 2, 6, 0, 5, 6, 6, 3, 0, 3, 4, 5, 2, 6, 4, 0, 5, 2, 6, 0, 5, 4, 4};
    const Motif a = {{0, 0.5, 0}, {0.5, 0.5, 2}, {1, 1, 4}, {2, 0.5, 4}, {2.5, 0.5, 5}, {3, 1, 4}};
    const Motif b = {{0, 1.5, 7}, {1.5, 0.5, 6}, {2, 1, 4}, {3, 1, 2}};
    const Motif c = {{0, 0.5, 4}, {0.5, 0.5, 2}, {1, 0.5, 4}, {1.5, 0.5, 5}, {2, 2, 4}};
    const Motif d = {{0, 0.75, 2}, {0.75, 0.75, 1}, {1.5, 2.5, 0}};
    // The lead rests for the first eight bars, and the hats double their rate when it enters at
    // bar 8.
    const Motif* melody[kFightBars] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       &a,      &b,      &c,      &d,      &a,      &b,      &c,      &d,
                                       &a,      &c,      &a,      &b,      &c,      &a,      &b,      &d};
    // The 7 jumps up an octave. With 14 subtracted below, root 0 alternates between notes 33 and
    // 45.
    const int bassPattern[8] = {0, 0, 7, 0, 0, 0, 7, 0};

    Tone lead = held(0, 0, 0, Waveform::Saw, 0.16, {0.01, 0.3, 0.6, 0.08});
    lead.detuneCents = 7.0;
    lead.vibratoRate = 6.0;
    lead.vibratoSemitones = 0.12;
    lead.lowpass = 3200.0;

    for (int bar = 0; bar < kFightBars; ++bar) {
        const double beat0 = bar * 4.0;
        const int root = chords[bar];
        for (double k : {0.0, 1.5, 2.0}) s.play(kick(clock.at(beat0 + k), 0.6));
        // The snare is noise plus a short tone at fixed note 50, which does not follow the chords.
        for (double sn : {1.0, 3.0}) {
            s.play(drumNoise(clock.at(beat0 + sn), 0.12, 0.35, FilterMode::Band, 1800.0));
            s.play(held(clock.at(beat0 + sn), 0.05, 50, Waveform::Triangle, 0.25, {0.001, 0.04, 0.0, 0.04}));
        }
        // The hits are spread over the 4 beats of the bar, so 16 hats are a quarter beat apart and
        // 8 are half a beat apart. Odd hits are quieter.
        const int hats = bar >= 8 ? 16 : 8;
        for (int i = 0; i < hats; ++i)
            s.play(drumNoise(clock.at(beat0 + 4.0 * i / hats), 0.03, i % 2 ? 0.05 : 0.09, FilterMode::High,
                             8000.0));
        // A long crash opens each eight-bar section, at bars 0, 8 and 16.
        if (bar % 8 == 0) s.play(drumNoise(clock.at(beat0), 1.0, 0.12, FilterMode::High, 5000.0));
        for (int i = 0; i < 8; ++i) {
            Tone bass = held(clock.at(beat0 + 0.5 * i), clock.at(0.4), key.note(root + bassPattern[i] - 14),
                             Waveform::Saw, 0.3, {0.005, 0.15, 0.5, 0.03});
            bass.lowpass = 700.0;
            s.play(bass);
        }
        // Chord stabs fall between the beats, against the snare.
        for (double off : {0.5, 1.5, 2.5, 3.5})
            for (int tone : {0, 2, 4}) {
                Tone stab = held(clock.at(beat0 + off), clock.at(0.2), key.note(root + tone + 7),
                                 Waveform::Square, 0.04, {0.003, 0.1, 0.3, 0.03});
                stab.lowpass = 2400.0;
                s.play(stab);
            }
        if (melody[bar]) playMotif(s, clock, beat0, *melody[bar], key, root, 7, lead);
        // Bars 7, 15 and 23 end in a tom fill on the last beat. The fill leads into the next
        // crash, and the one in bar 23 leads back to the crash at the loop start.
        if (bar % 8 == 7) {
            const double toms[4] = {220.0, 170.0, 130.0, 100.0};
            for (int i = 0; i < 4; ++i) {
                Tone tom = kick(clock.at(beat0 + 3.0 + 0.25 * i), 0.4);
                tom.freq = toms[i];
                // Keeps the kick's downward bend in proportion to the tom: 220 Hz falls to 132 Hz.
                tom.freqEnd = toms[i] * 0.6;
                s.play(tom);
            }
        }
    }
}

}  // namespace

// Both lengths must stay between the checker's 30 s minimum for loops and the 60 s limit given
// here. The looping flag also makes ClipRenderer skip the tail fade, which would otherwise leave a
// dip at the loop point.
std::vector<ClipRecipe> musicRecipes() {
    return {
        {"Audios/choosestage", barsToSeconds(kMenuBars, kMenuBpm), true, 60.0, menuTheme},
        {"Audios/fight", barsToSeconds(kFightBars, kFightBpm), true, 60.0, fightTheme},
    };
}

}  // namespace fw::tools
