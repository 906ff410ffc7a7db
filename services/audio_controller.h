#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/ref.h"

namespace fw {
class AudioSource;
}

namespace fletchwold {

/// Every sound of the game through one audio source: the looping music of the menu or the battle,
/// one-shot effects by resource path ("Audios/Effect/arrow") and two strengths of haptic feedback.
/// Each kind is gated by the player's setting (music, sound, vibration) read at the moment of playing.
/// Clips load from the resources on first use and stay cached for the run; a path that fails to load
/// is tried again on the next request. It lives under the persistent hub, so the music survives scene
/// changes. Main thread only.
class AudioController : public BaseController {
  public:
    /// Loaded clips by resource path; filled only by CheckClipExist.
    std::map<std::string, fw::AudioClipPtr> AudioClips;
    /// Effects the looping-effect routine keeps repeating; a name leaves to end its repetition.
    std::vector<std::string> SoundEffectLoop;

    /// The audio source on this object, found (or, when the object lacks one, added) on first use.
    fw::AudioSource* audioSource();

    /// Plays the clip at `audioName` once over whatever plays, when sound is on and the clip loads.
    /// With sound off the clip is not even loaded.
    void PlayOneShot(const std::string& audioName);
    /// Plays `audioClip` once, when sound is on.
    void PlayOneShot(const fw::AudioClipPtr& audioClip);
    /// PlayOneShot of one name drawn uniformly from `audioNames` (nothing for an empty list).
    void PlayRandom(const std::vector<std::string>& audioNames);
    /// Starts `audioName` as the looping music from its beginning (a playing clip restarts). The volume
    /// goes back to 1 first; with music off, or a clip that does not load, whatever plays goes on.
    void PlayLoop(const std::string& audioName);
    /// Starts the music last asked for by PlayLoop whose clip had not loaded then, if no StopBackgroundMusic
    /// came since (the browser's page receives its music after the game has started).
    void PlayMissedLoop();
    /// Stops the source, ends the looped effect `audioName` and puts the volume back to 1.
    void StopBackgroundMusic(const std::string& audioName);
    /// Repeats the effect `audioName` back to back (each pass waits the clip's length of game time) until
    /// StopLoopSoundEffect, StopAllLoopSoundEffect or StopBackgroundMusic removes the name; each pass is
    /// gated by the sound setting.
    void PlayLoopSoundEffect(const std::string& audioName);
    void StopLoopSoundEffect(const std::string& audioName);
    void StopAllLoopSoundEffect();
    /// True when the clip is cached, or loads now (then it is cached under `audioName`).
    bool CheckClipExist(const std::string& audioName);

    /// A medium haptic impact, when vibration is on.
    void PlayVibrate();
    /// A heavy haptic impact, when vibration is on.
    void PlayDeadVibrate();

    std::string TypeName() const override { return "AudioController"; }
    void Inspect(fw::InspectWriter& out) const override;

  private:
    /// Passes of an effect for as long as its name stays in SoundEffectLoop: the clip once, then a wait
    /// of its length.
    fw::Routine _PlayLoopSoundEffect(std::string audioName);
    bool IsLooped(const std::string& audioName) const;

    fw::Ref<fw::AudioSource> _audioSource;
    /// The music PlayLoop could not start because its clip did not load; empty when none.
    std::string _missedLoop;
    /// The repetition of each looped effect, so starting one again never doubles it.
    std::map<std::string, fw::RoutineHandle> _loopRoutines;
};

}  // namespace fletchwold
