/*
 * Settles at construction which backend receives the sound requests, so backend_ starts out
 * non-null and backend() can dereference it unchecked.
 */
#include "engine/audio/audio_system.h"

#include "engine/app/engine.h"
#include "engine/audio/mixer/mixer_audio_backend.h"
#include "engine/audio/null/null_audio_backend.h"

namespace fw {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // CreateWithDevice relies on this: MixerAudioBackend::Create returns null when no device
    // opens.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

std::unique_ptr<AudioSystem> AudioSystem::CreateWithDevice() {
    // Create logs why it failed; the game then runs silently.
    return std::make_unique<AudioSystem>(MixerAudioBackend::Create());
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

const std::vector<AudioEvent>& AudioSystem::log() const {
    static const std::vector<AudioEvent> kNothing;
    // The cast gives null for the mixer backend; kNothing is static, so the returned reference
    // stays valid.
    const auto* recorder = dynamic_cast<const NullAudioBackend*>(backend_.get());
    return recorder ? recorder->log() : kNothing;
}

}  // namespace fw
