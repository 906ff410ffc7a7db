#pragma once
#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"

namespace fw {
class Engine;
}

namespace fletchwold {

/// The engine systems the game runs with, in frame order: work handed back to the main thread, input (the
/// interface's event system in front of the world), physics, tweens, audio, rendering. The window app,
/// headless runs and the driver's tests all build their engine through this, so they run the same frame.
class GameSystems {
  public:
    /// `renderer` must not be null; `audio` null gives the recording null output.
    static void AddTo(fw::Engine& engine, std::unique_ptr<fw::Renderer> renderer,
                      std::unique_ptr<fw::AudioSystem> audio);
};

}  // namespace fletchwold
