#include "tools/sound_gen/clip_renderer.h"

#include <cmath>

#include "tools/sound_gen/signal_buffer.h"
#include "tools/sound_gen/synth.h"
#include "tools/sound_gen/wav_file.h"

namespace fw::tools {

namespace {
// Each clip has its own noise, seeded by its path, so editing one recipe never changes another clip.
uint32_t seedOf(const std::string& path) {
    uint32_t h = 2166136261u;
    for (unsigned char c : path) h = (h ^ c) * 16777619u;
    return h;
}
}  // namespace

std::vector<uint8_t> ClipRenderer::render(const ClipRecipe& recipe) {
    SignalBuffer buffer(kSampleRate, std::llround(recipe.seconds * kSampleRate), recipe.looping);
    Synth synth(buffer, seedOf(recipe.path));
    recipe.render(synth);
    if (!recipe.looping) buffer.fadeOutTail(0.01);
    buffer.normalize(kPeak);
    return WavFile::encode(buffer.toPcm16(), kSampleRate);
}

}  // namespace fw::tools
