#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <set>

#include "engine/app/log.h"
#include "engine/audio/ogg_vorbis_length.h"
#include "engine/resources/resources.h"

namespace fw {
namespace {

// Seconds of sound in a WAV file, or a negative value when it cannot be read as one.
float ReadLength(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return -1.0f;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return -1.0f;
    return static_cast<float>(static_cast<double>(bytes / frameBytes) / spec.freq);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    std::string file = Resources::ResolvePath(resourcePath, ".wav");
    float length = file.empty() ? -1.0f : ReadLength(file);
    // The browser build ships its sounds compressed, as Ogg Vorbis.
    if (length < 0.0f && !file.empty()) {
        file = Resources::ResolvePath(resourcePath, ".ogg");
        length = static_cast<float>(OggVorbisLength::FileSeconds(file));
    }
    if (length < 0.0f) {
        static std::set<std::string> reported;
        if (reported.insert(resourcePath).second) Log::Warn("audio: no sound at '" + resourcePath + "'");
        return nullptr;
    }
    return std::make_shared<AudioClip>(resourcePath, file, length);
}

}  // namespace fw
