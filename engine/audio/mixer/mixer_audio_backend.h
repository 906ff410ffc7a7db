#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/peak_limiter.h"

struct Mix_Chunk;

namespace fw {

/// Sound through SDL_mixer. Voices (music) play on a few reserved channels, one-shots on the others, so
/// effects never cut the music. Samples are decoded once per file and kept for the run (the game plays
/// a few dozen short clips). The mix is gain-staged and limited: every clip is made to peak near full
/// scale, so music and effects are turned down to leave headroom for each other, the channels are
/// summed in floating point (no clipping between them) and a peak limiter keeps the sum under -1 dBFS
/// before it reaches the device. Main thread only, but for the limiter, which runs on SDL's audio thread.
class MixerAudioBackend final : public AudioBackend {
  public:
    /// Channels kept for voices; one-shots use the rest.
    static constexpr int kVoiceChannels = 2;
    static constexpr int kChannels = 24;
    /// What each kind of sound is turned down by (a clip peaks at -1 dBFS): the music peaks about 10 dB
    /// under full scale, a single effect about 6 dB, so a few effects over the music stay clear of the
    /// limiter, which catches the rest.
    static constexpr float kMusicGain = 0.35f;
    static constexpr float kEffectGain = 0.56f;
    /// The limiter's ceiling (-1 dBFS) and release.
    static constexpr float kCeiling = 0.89f;
    static constexpr float kReleaseSeconds = 0.12f;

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
    /// `limited`: the device takes float samples, which the limiter works on.
    MixerAudioBackend(int frequency, int channels, bool limited);
    /// SDL_mixer's hook after all channels are summed (on the audio thread).
    static void LimitMix(void* self, unsigned char* stream, int bytes);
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
    int outputChannels_;
    PeakLimiter limiter_;
};

}  // namespace fw
