/*
 * Describes the game's sound effects as small functions that layer tones, noise bursts and plucks
 * on a Synth. Helper builders fill in a Tone or NoiseBurst for a recurring timbre, and an effect
 * function either plays the result directly or adjusts some fields first. Start times are seconds
 * from the start of the clip, and pitches given as notes are MIDI numbers turned into Hz. The
 * table in effectRecipes ties a function to its resource path and time limits, and allRecipes
 * joins it with the music for both writing and verifying.
 */
#include <cmath>

#include "tools/sound_gen/clip_recipe.h"
#include "tools/sound_gen/pitch.h"

namespace fw::tools {

namespace {

// A struck bell: the sustain is 0, so the level falls exponentially with `ring` as its time
// constant. At ring * 3 it is down to about 5 percent, which is why the length stops there; a ring
// of 0.12 gives 0.36 s. The non-integer FM ratio places partials off the harmonic series, which
// makes the tone metallic.
Tone bell(double start, double note, double gain, double ring) {
    Tone t;
    t.start = start;
    t.length = ring * 3.0;
    t.freq = midiToHz(note);
    t.gain = gain;
    t.env = {0.002, ring, 0.0, 0.03};
    t.fmRatio = 3.5;
    t.fmIndex = 1.2;
    return t;
}

// A short game-console blip. The decay scales with the length, so short and long chips keep a
// similar shape: a 0.08 s chip has a decay of 0.064 s and is still near half level when its length
// is over. The lowpass takes the edge off the square wave.
Tone chip(double start, double note, double length, double gain) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = midiToHz(note);
    t.wave = Waveform::Square;
    t.gain = gain;
    t.env = {0.003, length * 0.8, 0.3, 0.04};
    t.lowpass = 4000.0;
    return t;
}

// The 0.03 s attack is ten times slower than that of chip, and the 0.7 sustain keeps long notes
// sounding. Slight detune and vibrato stop the saw from sounding static.
Tone brass(double start, double note, double length, double gain) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = midiToHz(note);
    t.wave = Waveform::Saw;
    t.gain = gain;
    t.env = {0.03, 0.4, 0.7, 0.15};
    t.detuneCents = 8.0;
    t.vibratoRate = 5.5;
    t.vibratoSemitones = 0.08;
    t.lowpass = 2200.0;
    return t;
}

NoiseBurst noise(double start, double length, double gain, FilterMode mode, double cutoff, double cutoffEnd,
                 double q, Envelope env) {
    NoiseBurst n;
    n.start = start;
    n.length = length;
    n.gain = gain;
    n.mode = mode;
    n.cutoff = cutoff;
    n.cutoffEnd = cutoffEnd;
    n.q = q;
    n.env = env;
    return n;
}

// A body hit made by a fast pitch change. Decay and release are both half the length, so the shape
// stretches with it. Callers may replace the envelope, as flyExit does.
Tone thump(double start, double from, double to, double length, double gain) {
    Tone t;
    t.start = start;
    t.length = length;
    t.freq = from;
    t.freqEnd = to;
    t.gain = gain;
    t.env = {0.002, length * 0.5, 0.0, length * 0.5};
    return t;
}

void clickButton(Synth& s) {
    s.play(thump(0.0, 1500.0, 800.0, 0.035, 0.6));
    s.play(noise(0.0, 0.01, 0.3, FilterMode::Band, 4000.0, 0.0, 2.0, {0.001, 0.006, 0.0, 0.01}));
}

void chest(Synth& s) {
    // Lid creak, the latch, then the loot sparkles out.
    Tone creak;
    creak.start = 0.0;
    creak.length = 0.3;
    creak.freq = 90.0;
    creak.freqEnd = 140.0;
    creak.wave = Waveform::Saw;
    creak.gain = 0.25;
    creak.env = {0.05, 0.3, 0.6, 0.05};
    creak.vibratoRate = 23.0;
    creak.vibratoSemitones = 1.5;
    creak.lowpass = 900.0;
    s.play(creak);
    s.play(thump(0.3, 220.0, 90.0, 0.08, 0.7));
    s.play(noise(0.3, 0.03, 0.4, FilterMode::Band, 1800.0, 0.0, 1.5, {0.001, 0.02, 0.0, 0.03}));
    // A G major arpeggio, G B D G B. The bells start 0.07 s apart from 0.4 to 0.68 s and overlap
    // as they ring.
    const double notes[] = {79, 83, 86, 91, 95};
    for (int i = 0; i < 5; ++i) s.play(bell(0.4 + 0.07 * i, notes[i], 0.22, 0.12));
}

void equip(Synth& s) {
    s.play(noise(0.0, 0.04, 0.5, FilterMode::Band, 3500.0, 2500.0, 2.0, {0.001, 0.03, 0.0, 0.05}));
    // Starts as a plain bell, then gets a different ratio and a much higher FM index for a
    // harsher, more metallic hit.
    Tone clank = bell(0.0, 74, 0.35, 0.08);
    clank.fmRatio = 2.76;
    clank.fmIndex = 3.0;
    s.play(clank);
    s.play(bell(0.05, 86, 0.2, 0.07));
    s.play(thump(0.0, 300.0, 120.0, 0.06, 0.4));
}

void card(Synth& s) {
    s.play(noise(0.0, 0.12, 0.6, FilterMode::Band, 1500.0, 6000.0, 1.2, {0.02, 0.2, 0.5, 0.06}));
    s.play(noise(0.13, 0.02, 0.3, FilterMode::High, 3000.0, 0.0, 0.7, {0.001, 0.01, 0.0, 0.02}));
}

void star(Synth& s) {
    // The second strike adds a fifth and an octave (91 and 96 over 84), both at 0.08 s, so they
    // fuse into one brighter sound.
    s.play(bell(0.0, 84, 0.4, 0.18));
    s.play(bell(0.08, 91, 0.35, 0.2));
    s.play(bell(0.08, 96, 0.15, 0.15));
    s.play(noise(0.0, 0.15, 0.08, FilterMode::High, 7000.0, 0.0, 0.7, {0.01, 0.1, 0.0, 0.1}));
}

void upgrade(Synth& s) {
    const double notes[] = {72, 76, 79, 84};
    // A C major arpeggio. Chips last 0.08 s but start 0.07 s apart, so neighbours overlap and the
    // run has no gaps. The closing bells fall on the next grid step, 4 * 0.07 = 0.28 s.
    for (int i = 0; i < 4; ++i) s.play(chip(0.07 * i, notes[i], 0.08, 0.25));
    s.play(bell(0.28, 88, 0.3, 0.2));
    s.play(bell(0.28, 91, 0.2, 0.2));
}

void roleUp(Synth& s) {
    Tone sweep;
    sweep.start = 0.0;
    sweep.length = 0.5;
    sweep.freq = 200.0;
    sweep.freqEnd = 800.0;
    sweep.wave = Waveform::Saw;
    sweep.gain = 0.2;
    // A sustain of 1.0 cancels the decay: after the 0.2 s rise the level stays full until release.
    sweep.env = {0.2, 1.0, 1.0, 0.05};
    sweep.detuneCents = 12.0;
    sweep.lowpass = 3000.0;
    s.play(sweep);
    s.play(noise(0.0, 0.5, 0.15, FilterMode::Band, 500.0, 5000.0, 2.0, {0.3, 1.0, 1.0, 0.05}));
    // The chord enters at 0.5 s, exactly where the sweep and the noise reach their full length.
    // Keep these times together when changing the build-up.
    for (double n : {72.0, 76.0, 79.0, 84.0}) s.play(brass(0.5, n, 0.45, 0.12));
    const double sparkle[] = {96, 100, 103, 108, 103, 108};
    for (int i = 0; i < 6; ++i) s.play(bell(0.55 + 0.08 * i, sparkle[i], 0.12, 0.15));
}

void unlock(Synth& s) {
    s.play(noise(0.0, 0.02, 0.5, FilterMode::Band, 2500.0, 0.0, 3.0, {0.001, 0.01, 0.0, 0.02}));
    s.play(thump(0.06, 600.0, 300.0, 0.03, 0.4));
    // Two bells a fifth apart, 79 then 86, answer the mechanical click.
    s.play(bell(0.12, 79, 0.35, 0.15));
    s.play(bell(0.22, 86, 0.35, 0.2));
}

void flyEnter(Synth& s) {
    // The whoosh darkens from 3000 to 400 Hz over 0.3 s, and the landing thump starts as that time
    // runs out.
    s.play(noise(0.0, 0.3, 0.6, FilterMode::Band, 3000.0, 400.0, 1.5, {0.15, 1.0, 1.0, 0.03}));
    s.play(thump(0.3, 160.0, 50.0, 0.12, 0.9));
    s.play(noise(0.3, 0.06, 0.4, FilterMode::Low, 800.0, 200.0, 0.7, {0.002, 0.05, 0.0, 0.08}));
}

void flyExit(Synth& s) {
    // The reverse of flyEnter: the filter opens from 400 to 3500 Hz and the tone climbs instead of
    // dropping.
    s.play(noise(0.0, 0.35, 0.6, FilterMode::Band, 400.0, 3500.0, 1.5, {0.05, 1.0, 1.0, 0.1}));
    Tone rise = thump(0.0, 200.0, 700.0, 0.35, 0.15);
    // The envelope of thump decays to nothing, which would lose the rise, so this one holds its
    // level throughout.
    rise.env = {0.05, 1.0, 1.0, 0.08};
    s.play(rise);
}

void blade(Synth& s) {
    s.play(noise(0.0, 0.1, 0.7, FilterMode::High, 1500.0, 6000.0, 1.0, {0.01, 0.2, 0.6, 0.05}));
    Tone ring = bell(0.08, 95, 0.25, 0.12);
    ring.fmRatio = 1.41;
    ring.fmIndex = 2.0;
    s.play(ring);
    s.play(thump(0.08, 250.0, 100.0, 0.05, 0.4));
}

void arrow(Synth& s) {
    // The string snaps back and the arrow hisses away.
    s.pluck(0.0, 98.0, 0.3, 0.6, 0.3);
    // 147 Hz is a fifth above 98 Hz (ratio 1.5), giving the string a second, quieter voice.
    s.pluck(0.0, 147.0, 0.25, 0.3, 0.2);
    s.play(thump(0.0, 400.0, 120.0, 0.04, 0.4));
    s.play(noise(0.01, 0.18, 0.25, FilterMode::Band, 5000.0, 1800.0, 2.0, {0.02, 0.1, 0.3, 0.08}));
}

void monsterDie(Synth& s) {
    s.play(thump(0.0, 180.0, 60.0, 0.12, 0.9));
    s.play(noise(0.0, 0.05, 0.5, FilterMode::Low, 2500.0, 500.0, 0.8, {0.001, 0.04, 0.0, 0.06}));
    s.play(noise(0.0, 0.015, 0.3, FilterMode::High, 3000.0, 0.0, 0.7, {0.001, 0.01, 0.0, 0.01}));
}

void coinCollect(Synth& s) {
    s.play(chip(0.0, 83, 0.06, 0.3));
    // Starts as the first chip's 0.06 s are over, a fourth higher (83 to 88). The bell doubles it
    // an octave up at 100.
    s.play(chip(0.06, 88, 0.12, 0.3));
    s.play(bell(0.06, 100, 0.1, 0.1));
}

void firing(Synth& s) {
    s.play(noise(0.0, 0.08, 0.8, FilterMode::Low, 3000.0, 400.0, 0.8, {0.001, 0.06, 0.0, 0.1}));
    s.play(thump(0.0, 300.0, 70.0, 0.12, 0.7));
}

void win(Synth& s) {
    // Da-da-da-daaa, then the full major chord.
    const double lead[] = {67, 72, 76, 79};
    const double times[] = {0.0, 0.15, 0.3, 0.45};
    // The three pickup notes last 0.12 s on a 0.15 s grid, leaving 0.03 s between them so they
    // sound tongued. The fourth note is played separately because it is longer.
    for (int i = 0; i < 3; ++i) s.play(brass(times[i], lead[i], 0.12, 0.3));
    s.play(brass(times[3], lead[3], 0.35, 0.3));
    // C major over four voices: 60 in the bass with 76, 79 and 84 above, all from 0.9 s.
    s.play(brass(0.9, 76, 1.0, 0.22));
    s.play(brass(0.9, 79, 1.0, 0.22));
    s.play(brass(0.9, 84, 1.0, 0.25));
    s.play(brass(0.9, 60, 1.0, 0.2));
    s.play(thump(0.9, 120.0, 50.0, 0.3, 0.6));
    s.play(noise(0.9, 0.6, 0.15, FilterMode::High, 6000.0, 0.0, 0.7, {0.005, 0.4, 0.0, 0.3}));
    for (int i = 0; i < 6; ++i) s.play(bell(1.0 + 0.1 * i, 96 + (i % 3) * 4, 0.1, 0.15));
}

void lose(Synth& s) {
    // A sad trombone: four steps down, the last one wobbling out.
    const double notes[] = {67, 66, 65};
    // Half steps down, 67, 66, 65, starting at 0, 0.35 and 0.7 s. The last note follows on the
    // same grid at 3 * 0.35 = 1.05 s.
    for (int i = 0; i < 3; ++i) {
        Tone t = brass(0.35 * i, notes[i], 0.28, 0.35);
        t.lowpass = 1200.0;
        s.play(t);
    }
    Tone last = brass(1.05, 64, 0.7, 0.35);
    last.lowpass = 1200.0;
    last.vibratoRate = 6.0;
    // Half a semitone of vibrato against the 0.08 of plain brass makes the wobble plain to hear.
    last.vibratoSemitones = 0.5;
    last.env.release = 0.3;
    s.play(last);
    // Doubles the last note an octave lower.
    s.play(brass(1.05, 52, 0.7, 0.2));
}

void super(Synth& s) {
    for (double n : {60.0, 67.0, 72.0, 76.0}) {
        Tone pad;
        pad.start = 0.0;
        pad.length = 1.0;
        pad.freq = midiToHz(n);
        pad.wave = Waveform::Saw;
        pad.gain = 0.12;
        pad.env = {0.3, 1.0, 0.8, 0.4};
        pad.detuneCents = 15.0;
        pad.vibratoRate = 4.0;
        pad.vibratoSemitones = 0.05;
        pad.lowpass = 2500.0;
        s.play(pad);
    }
    s.play(noise(0.0, 1.0, 0.2, FilterMode::Band, 300.0, 6000.0, 3.0, {0.4, 1.0, 0.8, 0.4}));
    // Steps of 5 modulo 12 scatter the bells without repeating a pitch: 91, 96, 101, 94, 99, 92,
    // 97, 102.
    for (int i = 0; i < 8; ++i) s.play(bell(0.3 + 0.11 * i, 91 + (i * 5) % 12, 0.08, 0.2));
}

void bonus(Synth& s) {
    const double notes[] = {72, 76, 79, 76, 84};
    // The fifth chip is held for 0.3 s as the goal of the run, and the bell doubles it an octave
    // up at the same moment, 4 * 0.08 = 0.32 s.
    for (int i = 0; i < 5; ++i) s.play(chip(0.08 * i, notes[i], i == 4 ? 0.3 : 0.07, 0.25));
    s.play(bell(0.32, 96, 0.15, 0.2));
}

void playerHit(Synth& s) {
    Tone groan;
    groan.start = 0.0;
    groan.length = 0.45;
    groan.freq = 220.0;
    groan.freqEnd = 90.0;
    groan.wave = Waveform::Saw;
    groan.gain = 0.4;
    groan.env = {0.01, 0.3, 0.4, 0.15};
    groan.vibratoRate = 9.0;
    groan.vibratoSemitones = 0.6;
    groan.lowpass = 1100.0;
    s.play(groan);
    s.play(thump(0.0, 150.0, 45.0, 0.2, 0.9));
    s.play(noise(0.0, 0.08, 0.4, FilterMode::Low, 1500.0, 300.0, 0.7, {0.001, 0.06, 0.0, 0.1}));
}

void coinFly(Synth& s) {
    s.play(noise(0.0, 0.45, 0.3, FilterMode::Band, 1200.0, 5000.0, 1.5, {0.1, 1.0, 0.7, 0.1}));
    // Alternates between notes 93 and 98 for a jingling trail above the whoosh.
    for (int i = 0; i < 6; ++i) s.play(bell(0.05 + 0.08 * i, 93 + (i % 2) * 5, 0.12, 0.06));
}

void explosion(Synth& s) {
    // Several layers make the blast: a rumble whose filter closes from 3000 to 120 Hz, a deep
    // drop, a short crack at the front and a debris tail that starts at 0.15 s.
    s.play(noise(0.0, 0.9, 0.9, FilterMode::Low, 3000.0, 120.0, 0.9, {0.002, 0.35, 0.0, 0.25}));
    s.play(thump(0.0, 90.0, 30.0, 0.6, 1.0));
    s.play(noise(0.0, 0.05, 0.5, FilterMode::High, 2000.0, 0.0, 0.7, {0.001, 0.03, 0.0, 0.04}));
    s.play(noise(0.15, 0.6, 0.25, FilterMode::Band, 700.0, 200.0, 1.0, {0.05, 0.3, 0.0, 0.2}));
}

void coinsBonus(Synth& s) {
    // Randomness comes from the synth's own generator, seeded per clip, so a fresh render can
    // match the file byte for byte. Adding, removing or reordering draws changes the clip.
    NoiseSource& r = s.random();
    for (int i = 0; i < 14; ++i) {
        // The jitter stays below the 0.05 s spacing, so coins keep their order and start at least
        // about 0.02 s apart.
        const double at = 0.05 * i + r.range(0.0, 0.03);
        // The floor gives 0 to 3, so the note is 88, 91, 94 or 97.
        const double note = 88 + std::floor(r.range(0.0, 3.99)) * 3;
        s.play(chip(at, note, 0.04, 0.15));
        s.play(bell(at + 0.03, note + 12, 0.08, 0.06));
    }
}

void explosion2(Synth& s) {
    s.play(noise(0.0, 0.5, 0.9, FilterMode::Low, 5000.0, 200.0, 0.9, {0.001, 0.18, 0.0, 0.2}));
    s.play(thump(0.0, 140.0, 40.0, 0.3, 0.9));
    s.play(noise(0.05, 0.3, 0.2, FilterMode::High, 3000.0, 1000.0, 0.7, {0.01, 0.1, 0.0, 0.1}));
}

}  // namespace

// Columns follow ClipRecipe: path, rendered seconds, looping, longest allowed seconds, render
// function. Keep the rendered length within the limit, or ClipChecker reports the clip. Renaming a
// path also changes the noise seed and so the samples.
std::vector<ClipRecipe> effectRecipes() {
    return {
        {"Audios/Effect/click_button", 0.08, false, 0.15, clickButton},
        {"Audios/Effect/chest", 0.95, false, 1.5, chest},
        {"Audios/Effect/equip", 0.4, false, 0.6, equip},
        {"Audios/Effect/card", 0.25, false, 0.5, card},
        {"Audios/Effect/star", 0.7, false, 1.0, star},
        {"Audios/Effect/upgrade", 0.8, false, 1.2, upgrade},
        {"Audios/Effect/role_up", 1.5, false, 2.0, roleUp},
        {"Audios/Effect/unlock", 0.75, false, 1.0, unlock},
        {"Audios/Effect/fly_enter", 0.55, false, 0.8, flyEnter},
        {"Audios/Effect/fly_exit", 0.55, false, 0.8, flyExit},
        {"Audios/Effect/blade", 0.4, false, 0.6, blade},
        {"Audios/Effect/arrow", 0.35, false, 0.5, arrow},
        {"Audios/Effect/monster_die", 0.25, false, 0.4, monsterDie},
        {"Audios/Effect/coin_collect", 0.35, false, 0.5, coinCollect},
        {"Audios/Effect/firing", 0.3, false, 0.5, firing},
        {"Audios/Effect/win", 2.6, false, 3.0, win},
        {"Audios/Effect/lose", 2.1, false, 3.0, lose},
        {"Audios/Effect/super", 1.6, false, 2.0, super},
        {"Audios/Effect/bonus", 0.85, false, 1.2, bonus},
        {"Audios/Effect/playerhit", 0.7, false, 1.0, playerHit},
        {"Audios/Effect/coin_fly", 0.65, false, 1.0, coinFly},
        {"Audios/Effect/explosion", 1.2, false, 1.6, explosion},
        {"Audios/Effect/coins_bonus", 1.0, false, 1.5, coinsBonus},
        {"Audios/Effect/explosion2", 0.9, false, 1.2, explosion2},
    };
}

std::vector<ClipRecipe> allRecipes() {
    std::vector<ClipRecipe> all = effectRecipes();
    for (ClipRecipe& music : musicRecipes()) all.push_back(music);
    return all;
}

}  // namespace fw::tools
