/*
 * Plays music and effects through one shared audio source and repeats looped effects with one
 * routine per name. Requests by name pass through CheckClipExist, which fills the clip cache, so
 * the AudioClips.at calls after it cannot miss. SoundEffectLoop states which effects should
 * repeat, while _loopRoutines tells which repetitions are still running; stopping an effect only
 * removes its name, and its routine notices after the current wait. Settings are read at each
 * play, so switching sound off silences later passes without ending the loops.
 */
#include "services/audio_controller.h"

#include <algorithm>

#include "core/preference.h"
#include "engine/app/random.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/inspect_writer.h"
#include "platform/haptics/haptics.h"

namespace fletchwold {

namespace {
const SettingConfig& Settings() { return Preference::Instance().DataGame.SettingConfig; }
}  // namespace

fw::AudioSource* AudioController::audioSource() {
    if (!_audioSource) {
        fw::AudioSource* source = gameObject()->GetComponent<fw::AudioSource>();
        _audioSource = source ? source : gameObject()->AddComponent<fw::AudioSource>();
    }
    return _audioSource.Get();
}

bool AudioController::CheckClipExist(const std::string& audioName) {
    if (AudioClips.count(audioName) != 0) return true;
    fw::AudioClipPtr clip = fw::AudioClip::Load(audioName);
    if (!clip) return false;
    AudioClips.emplace(audioName, std::move(clip));
    return true;
}

void AudioController::PlayOneShot(const std::string& audioName) {
    if (!Settings().IsSound || !CheckClipExist(audioName)) return;
    audioSource()->PlayOneShot(AudioClips.at(audioName));
}

void AudioController::PlayOneShot(const fw::AudioClipPtr& audioClip) {
    if (Settings().IsSound && audioClip) audioSource()->PlayOneShot(audioClip);
}

void AudioController::PlayRandom(const std::vector<std::string>& audioNames) {
    if (audioNames.empty()) return;
    // Relies on Range leaving out its upper bound: with three names the index is 0, 1 or 2.
    PlayOneShot(audioNames[static_cast<size_t>(fw::Random::Range(0, static_cast<int>(audioNames.size())))]);
}

void AudioController::PlayLoop(const std::string& audioName) {
    fw::AudioSource* source = audioSource();
    source->SetVolume(1.0f);
    // Cleared before the music test, so a request made with music off also drops an older missed
    // track instead of letting it start later.
    _missedLoop.clear();
    if (!Settings().IsMusic) return;
    if (!CheckClipExist(audioName)) {
        _missedLoop = audioName;
        return;
    }
    source->SetClip(AudioClips.at(audioName));
    source->SetLoop(true);
    source->Play();
}

void AudioController::PlayMissedLoop() {
    // Passes a copy because PlayLoop takes a reference and clears _missedLoop before it uses the
    // name; the member itself would arrive there empty.
    if (!_missedLoop.empty()) PlayLoop(std::string(_missedLoop));
}

void AudioController::StopBackgroundMusic(const std::string& audioName) {
    _missedLoop.clear();
    fw::AudioSource* source = audioSource();
    source->Stop();
    StopLoopSoundEffect(audioName);
    source->SetVolume(1.0f);
}

// Does not cut off a pass already sounding; it only keeps the next one from starting.
void AudioController::StopLoopSoundEffect(const std::string& audioName) {
    SoundEffectLoop.erase(std::remove(SoundEffectLoop.begin(), SoundEffectLoop.end(), audioName),
                          SoundEffectLoop.end());
}

void AudioController::PlayLoopSoundEffect(const std::string& audioName) {
    if (!IsLooped(audioName)) SoundEffectLoop.push_back(audioName);
    // A repetition still waiting out its clip simply goes on.
    fw::RoutineHandle& running = _loopRoutines[audioName];
    // A loop stopped and started again within one pass keeps its old rhythm: with a 2 second clip,
    // stopping at 0.5 and restarting at 1.0 gives the next pass at 2.0. A second routine here
    // would overlap the first.
    if (!running.running()) running = StartRoutine(_PlayLoopSoundEffect(audioName));
}

void AudioController::StopAllLoopSoundEffect() { SoundEffectLoop.clear(); }

bool AudioController::IsLooped(const std::string& audioName) const {
    return std::find(SoundEffectLoop.begin(), SoundEffectLoop.end(), audioName) != SoundEffectLoop.end();
}

fw::Routine AudioController::_PlayLoopSoundEffect(std::string audioName) {
    while (IsLooped(audioName) && CheckClipExist(audioName)) {
        // Holds its own pointer to the clip, since the length is needed after the play call and
        // the wait belongs to this very clip.
        const fw::AudioClipPtr clip = AudioClips.at(audioName);
        PlayOneShot(clip);
        co_await fw::WaitForSeconds{clip->length()};
    }
}

void AudioController::PlayVibrate() {
    if (Settings().IsVibrate) Haptics::Current().Impact(HapticImpact::MEDIUM);
}

void AudioController::PlayDeadVibrate() {
    if (Settings().IsVibrate) Haptics::Current().Impact(HapticImpact::HEAVY);
}

void AudioController::Inspect(fw::InspectWriter& out) const {
    out.Field("cachedClips", static_cast<int>(AudioClips.size()));
    out.Field("loopedEffects", static_cast<int>(SoundEffectLoop.size()));
}

}  // namespace fletchwold
