/*
 * Decodes the file on disk, measures its samples and gathers readable problems, an empty list
 * meaning the clip passes. Undecodable data ends the check at once because the later steps need
 * samples; other problems add up, so one run shows them together.
 */
#include "tools/sound_gen/clip_checker.h"

#include <algorithm>
#include <cstdlib>

#include "tools/sound_gen/wav_file.h"

namespace fw::tools {

std::vector<std::string> ClipChecker::check(const ClipRecipe& recipe, const std::vector<uint8_t>& onDisk,
                                            const std::vector<uint8_t>& rendered) {
    std::vector<std::string> problems;
    const auto wav = WavFile::decode(onDisk);
    if (!wav) return {"not a 16-bit PCM WAV file"};
    if (wav->channels != 1 || wav->sampleRate != kSampleRate || wav->bitsPerSample != 16)
        problems.push_back("format is not 16-bit mono 22050 Hz");
    const double seconds = double(wav->samples.size()) / kSampleRate;
    if (seconds < kMinSeconds || seconds > recipe.maxSeconds)
        problems.push_back("length " + std::to_string(seconds) + " s is outside " +
                           std::to_string(kMinSeconds) + " to " + std::to_string(recipe.maxSeconds) + " s");
    if (recipe.looping && seconds < kMinMusicSeconds) problems.push_back("music loop shorter than 30 s");

    int peak = 0;
    int largestStep = 0;
    for (size_t i = 0; i < wav->samples.size(); ++i) {
        // Widened to int first, so the lowest 16-bit value, -32768, gives 32768 and does not
        // overflow.
        peak = std::max(peak, std::abs(int(wav->samples[i])));
        if (i > 0) largestStep = std::max(largestStep, std::abs(wav->samples[i] - wav->samples[i - 1]));
    }
    if (peak >= 32767) problems.push_back("clipped: a sample reaches full scale");
    // Integer division makes the limit 16383: a peak of 16382 is reported, 16383 passes.
    if (peak < 32767 / 2) problems.push_back("not normalised: peak below half of full scale");
    if (!wav->samples.empty()) {
        // Playing on past the last sample lands on the first one (a loop) or on silence (a one-shot).
        const int wrap = recipe.looping ? wav->samples.front() : 0;
        const int seam = std::abs(wav->samples.back() - wrap);
        // The allowed jump scales with the clip's own steepest step, with a floor of 600 for quiet
        // or smooth clips. A largest step of 4000 allows a seam of 2000; a largest step of 1000
        // would give 500, so 600 applies.
        if (seam > std::max(largestStep / 2, 600)) problems.push_back("ends with a click");
    }
    // Compares whole files, header included, so any change to a recipe or the synth shows up until
    // the clips are written again.
    if (onDisk != rendered) problems.push_back("differs from a fresh render (not reproducible)");
    return problems;
}

}  // namespace fw::tools
