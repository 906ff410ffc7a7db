#pragma once
#include <map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_event.h"

namespace fw {

/// The headless output: plays nothing, records every request in order (AudioEvent) and keeps time for
/// each voice by unscaled game time, so a clip of 2 s stops playing 2 s of frames after it started.
class NullAudioBackend final : public AudioBackend {
  public:
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetApplicationPaused(bool paused) override;

    const std::vector<AudioEvent>& log() const { return log_; }
    void ClearLog() { log_.clear(); }

  private:
    struct Voice {
        std::string clip;
        float length = 0.0f;
        bool loop = false;
        double elapsedBeforePause = 0.0;
        double resumedAt = 0.0;  // unscaled time when it last started running
        bool sourcePaused = false;
    };
    void Record(AudioEvent::Kind kind, const std::string& clip, bool loop, float volume);
    bool Running(const Voice& voice) const { return !voice.sourcePaused && !applicationPaused_; }
    double Elapsed(const Voice& voice) const;
    /// Banks the time played so far; called before either pause flag changes.
    void Snapshot(Voice& voice) const;

    std::map<int, Voice> voices_;
    std::vector<AudioEvent> log_;
    int nextVoice_ = 0;
    bool applicationPaused_ = false;
};

}  // namespace fw
