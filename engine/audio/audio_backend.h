#pragma once
#include "engine/audio/audio_clip.h"

namespace fw {

/// The sound output behind the AudioSystem: SDL_mixer in a window, a recording null output headless.
/// A voice is one playing main clip of an audio source (its music); one-shots are fire-and-forget and
/// play over voices. Voice ids are never reused, so a stale id simply reads as not playing. Main thread only.
class AudioBackend {
  public:
    static constexpr int kNoVoice = -1;

    virtual ~AudioBackend() = default;

    /// Starts `clip` from its beginning; kNoVoice when it cannot be played. Volume is 0..1.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    /// True while the voice sounds (a paused voice is not playing; a looping one plays until stopped).
    virtual bool IsPlaying(int voice) const = 0;
    /// Plays `clip` once over whatever plays.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    /// The application went to the background (everything pauses) or came back.
    virtual void SetApplicationPaused(bool paused) = 0;
};

}  // namespace fw
