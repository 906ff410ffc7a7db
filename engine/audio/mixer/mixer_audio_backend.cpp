#include "engine/audio/mixer/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/app/log.h"

namespace fw {
namespace {

int MixVolume(float volume, float gain) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * gain * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudioBackend::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return nullptr;
    }
    // 44.1 kHz is what the clips are made at; some devices only offer 22.05 kHz. The mix is made in
    // float, where SDL sums channels without clipping them, so the limiter sees the true sum; SDL
    // converts to what the device takes.
    for (const int frequency : {44100, 22050}) {
        if (Mix_OpenAudio(frequency, AUDIO_F32SYS, 2, 1024) == 0) {
            int opened = frequency, channels = 2;
            Uint16 format = AUDIO_F32SYS;
            Mix_QuerySpec(&opened, &format, &channels);
            return std::unique_ptr<MixerAudioBackend>(
                new MixerAudioBackend(opened, channels, format == AUDIO_F32SYS));
        }
    }
    Log::Warn(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); playing silently");
    // The audio subsystem stays up: quitting it now would wait for SDL's device-watching thread to
    // notice (about 100 ms, before the first frame). SDL_Quit ends it when the game closes.
    return nullptr;
}

MixerAudioBackend::MixerAudioBackend(int frequency, int channels, bool limited)
    : channelVoice_(kVoiceChannels, kNoVoice),
      channelPaused_(kVoiceChannels, false),
      outputChannels_(channels),
      limiter_(frequency, channels, kCeiling, kReleaseSeconds) {
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kVoiceChannels);
    if (limited) Mix_SetPostMix(&MixerAudioBackend::LimitMix, this);
}

void MixerAudioBackend::LimitMix(void* self, unsigned char* stream, int bytes) {
    auto& backend = *static_cast<MixerAudioBackend*>(self);
    const int frames = bytes / static_cast<int>(sizeof(float)) / std::max(backend.outputChannels_, 1);
    backend.limiter_.Process(reinterpret_cast<float*>(stream), frames);
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.filePath());
    if (it == chunks_.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.filePath().c_str());
        if (!chunk) Log::Warn("audio: cannot decode " + clip.filePath() + " (" + Mix_GetError() + ")");
        // A file that fails once is not retried: it would fail the same way and log every time.
        it = chunks_.emplace(clip.filePath(), std::unique_ptr<Mix_Chunk, FreeChunk>(chunk)).first;
    }
    return it->second.get();
}

int MixerAudioBackend::ChannelOf(int voice) const {
    if (voice == kNoVoice) return -1;
    for (int channel = 0; channel < kVoiceChannels; ++channel) {
        if (channelVoice_[channel] == voice) return channel;
    }
    return -1;
}

int MixerAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return kNoVoice;
    // A free reserved channel, else the oldest voice gives way.
    int channel = 0;
    for (int c = 0; c < kVoiceChannels; ++c) {
        if (channelVoice_[c] == kNoVoice || !Mix_Playing(c)) {
            channel = c;
            break;
        }
        if (channelVoice_[c] < channelVoice_[channel]) channel = c;
    }
    Mix_HaltChannel(channel);
    channelPaused_[channel] = false;
    Mix_Volume(channel, MixVolume(volume, kMusicGain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        channelVoice_[channel] = kNoVoice;
        return kNoVoice;
    }
    channelVoice_[channel] = nextVoice_++;
    return channelVoice_[channel];
}

void MixerAudioBackend::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = kNoVoice;
    channelPaused_[channel] = false;
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    channelPaused_[channel] = paused;
    if (paused) {
        Mix_Pause(channel);
    } else if (!applicationPaused_) {
        Mix_Resume(channel);
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume, kMusicGain));
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) && !channelPaused_[channel] && !applicationPaused_;
}

void MixerAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    // -1 picks a free unreserved channel; when all are busy the effect is dropped, which is what a
    // crowded battle wants rather than cutting the music.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume, kEffectGain));
}

void MixerAudioBackend::SetApplicationPaused(bool paused) {
    applicationPaused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    Mix_Resume(-1);
    // Voices their sources paused stay paused.
    for (int channel = 0; channel < kVoiceChannels; ++channel) {
        if (channelPaused_[channel]) Mix_Pause(channel);
    }
}

}  // namespace fw
