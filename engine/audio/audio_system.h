#pragma once
#include <memory>
#include <vector>

#include "engine/app/engine_system.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_event.h"

namespace fw {

/// The engine's sound output, shared by every AudioSource. It takes no part in the frame itself: sources
/// talk to the backend when they are told to play. Added to the engine before its scenes make sources,
/// destroyed after them. Main thread only.
class AudioSystem : public EngineSystem {
  public:
    /// Takes the backend; null gives the recording null backend.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    /// SDL_mixer when a sound device opens, else (with one log line) the null backend.
    static std::unique_ptr<AudioSystem> CreateWithDevice();

    /// The audio system of the current engine, or null when there is none (sources then stay silent).
    static AudioSystem* Current();

    AudioBackend& backend() const { return *backend_; }
    /// Every request the null backend recorded, in order; empty with a real device.
    const std::vector<AudioEvent>& log() const;

    /// The application went to the background (all sound pauses) or came back.
    void SetApplicationPaused(bool paused) { backend_->SetApplicationPaused(paused); }

  private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace fw
