/*
 * Simulates playback with a clock instead of sound. Play opens an entry in voices_ that holds
 * banked time and the moment the voice last resumed, and IsPlaying compares their running total
 * with the clip's length. Both pause flags freeze that clock, so each change of a flag goes
 * through Snapshot first.
 */
#include "engine/audio/null/null_audio_backend.h"

#include "engine/app/time.h"

namespace fw {

int NullAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    Record(AudioEvent::Kind::Play, clip.resourcePath(), loop, volume);
    const int id = nextVoice_++;
    Voice& voice = voices_[id];
    voice.clip = clip.resourcePath();
    voice.length = clip.length();
    voice.loop = loop;
    voice.resumedAt = Time::unscaledTime();
    return id;
}

void NullAudioBackend::Stop(int voice) {
    const auto it = voices_.find(voice);
    // A voice that ran out stays in voices_ until stopped, so its first Stop is still recorded and
    // a second one is not.
    if (it == voices_.end()) return;
    Record(AudioEvent::Kind::Stop, it->second.clip, it->second.loop, 0.0f);
    voices_.erase(it);
}

void NullAudioBackend::SetPaused(int voice, bool paused) {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.sourcePaused == paused) return;
    Record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::UnPause, it->second.clip, it->second.loop,
           0.0f);
    // Elapsed reads the flag, so bank before changing it. Started at 10 s and paused at 11.5 s, a
    // voice banks 1.5 s; resumed at 20 s, it stands at 1.9 s at 20.4 s.
    Snapshot(it->second);
    it->second.sourcePaused = paused;
}

void NullAudioBackend::SetVolume(int, float) {}

bool NullAudioBackend::IsPlaying(int voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end() || !Running(it->second)) return false;
    return it->second.loop || Elapsed(it->second) < it->second.length;
}

void NullAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
    Record(AudioEvent::Kind::OneShot, clip.resourcePath(), false, volume);
}

void NullAudioBackend::SetApplicationPaused(bool paused) {
    for (auto& entry : voices_) Snapshot(entry.second);
    applicationPaused_ = paused;
}

void NullAudioBackend::Record(AudioEvent::Kind kind, const std::string& clip, bool loop, float volume) {
    log_.push_back(AudioEvent{kind, clip, loop, volume, Time::unscaledTime()});
}

double NullAudioBackend::Elapsed(const Voice& voice) const {
    return voice.elapsedBeforePause + (Running(voice) ? Time::unscaledTime() - voice.resumedAt : 0.0);
}

void NullAudioBackend::Snapshot(Voice& voice) const {
    // Needs the old resumedAt, so it comes before the clock restarts.
    voice.elapsedBeforePause = Elapsed(voice);
    voice.resumedAt = Time::unscaledTime();
}

}  // namespace fw
