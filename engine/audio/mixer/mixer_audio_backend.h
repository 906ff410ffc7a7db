#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace fw {

/// Sound through SDL_mixer. Voices (music) play on a few reserved channels, one-shots on the others, so
/// effects never cut the music. Samples are decoded once per file and kept for the run (the game plays
/// a few dozen short clips). Main thread only.
class MixerAudioBackend final : public AudioBackend {
  public:
    /// Channels kept for voices; one-shots use the rest.
    static constexpr int kVoiceChannels = 2;
    static constexpr int kChannels = 24;

    /// Opens the audio device (44.1 kHz, else 22.05 kHz); null (and one log line) when there is none.
    static std::unique_ptr<MixerAudioBackend> Create();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetApplicationPaused(bool paused) override;

  private:
    MixerAudioBackend();
    /// The decoded samples of a clip, loaded on first use; null when the file cannot be decoded.
    Mix_Chunk* Chunk(const AudioClip& clip);
    /// The reserved channel that `voice` still owns, or -1.
    int ChannelOf(int voice) const;

    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
    std::vector<int> channelVoice_;    // per reserved channel: the voice playing there, or kNoVoice
    std::vector<bool> channelPaused_;  // per reserved channel: paused by its source
    bool applicationPaused_ = false;
    int nextVoice_ = 0;
};

}  // namespace fw
