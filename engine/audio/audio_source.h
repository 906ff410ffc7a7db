#pragma once
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace fw {

/// Plays sound on its game object: one main clip (music, looped or not) and any number of one-shots over
/// it. Silent when the engine has no AudioSystem or the source is not active and enabled; disabling or
/// destroying it stops the main clip (one-shots play out). Main thread only.
class AudioSource : public Component {
  public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    /// Takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    /// 0..1 (clamped); applies at once to the main clip and to later one-shots.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// Silences the source without stopping it.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    /// Starts the clip from its beginning (a playing clip restarts).
    void Play();
    void Stop();
    void Pause();
    /// Continues a paused clip where it was.
    void UnPause();
    /// Plays `clip` once over whatever the source plays, at volume() x volumeScale.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    /// True while the main clip sounds (not paused, not ended; a looping clip until stopped).
    bool isPlaying() const;

    void Inspect(InspectWriter& writer) const override;

  protected:
    void OnDisable() override;

  private:
    AudioBackend* Backend() const;
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    int voice_ = AudioBackend::kNoVoice;
};

}  // namespace fw
