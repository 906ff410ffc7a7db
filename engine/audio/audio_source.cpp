/*
 * Plays sounds through the current AudioSystem's backend, holding one voice for the main clip. The
 * backend is looked up on each call, and without a system nothing is played. Play replaces the
 * voice, while Stop, which disabling and destruction also run, gives it up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"

namespace fw {

AudioSource::~AudioSource() { Stop(); }

AudioBackend* AudioSource::Backend() const {
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->backend() : nullptr;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // The value is stored even without a backend, so a later Play still starts with it.
    if (AudioBackend* backend = Backend()) backend->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Muting changes the volume and leaves the voice running, so the clip moves on silently.
    if (AudioBackend* backend = Backend()) backend->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    AudioBackend* backend = Backend();
    if (!backend || !isActiveAndEnabled()) return;
    // The old voice ends first, even when there is no clip to follow it, so main clips never
    // overlap.
    backend->Stop(voice_);
    voice_ = clip_ ? backend->Play(*clip_, loop_, EffectiveVolume()) : AudioBackend::kNoVoice;
}

void AudioSource::Stop() {
    if (voice_ == AudioBackend::kNoVoice) return;
    if (AudioBackend* backend = Backend()) backend->Stop(voice_);
    voice_ = AudioBackend::kNoVoice;
}

void AudioSource::Pause() {
    if (AudioBackend* backend = Backend()) backend->SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (AudioBackend* backend = Backend()) backend->SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    AudioBackend* backend = Backend();
    if (!backend || !clip || !isActiveAndEnabled()) return;
    // At an effective volume of 0.5, a scale of 0.4 plays at 0.2. No voice is kept, so Stop does
    // not reach a one-shot.
    backend->PlayOneShot(*clip, EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = Backend();
    return backend && backend->IsPlaying(voice_);
}

void AudioSource::Inspect(InspectWriter& writer) const {
    writer.Field("clip", clip_ ? clip_->resourcePath() : std::string());
    writer.Field("isPlaying", isPlaying());
    writer.Field("loop", loop_);
    writer.Field("volume", volume_);
    writer.Field("mute", mute_);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace fw
