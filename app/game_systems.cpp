#include "app/game_systems.h"

#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_cache.h"
#include "engine/resources/texture_warmup.h"
#include "engine/tasks/main_thread_queue_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"

namespace fletchwold {

void GameSystems::AddTo(fw::Engine& engine, std::unique_ptr<fw::Renderer> renderer,
                        std::unique_ptr<fw::AudioSystem> audio) {
    // Results handed back from other threads run first, so the whole frame sees them.
    engine.AddSystem(std::make_unique<fw::MainThreadQueueSystem>());
    fw::InputSystem* input = engine.AddSystem(std::make_unique<fw::InputSystem>());
    engine.AddSystem(std::make_unique<fw::EventSystem>(*input));
    engine.AddSystem(std::make_unique<fw::PhysicsSystem>());
    engine.AddSystem(std::make_unique<fw::TweenSystem>());
    engine.AddSystem(audio ? std::move(audio) : std::make_unique<fw::AudioSystem>());
    engine.AddSystem(std::make_unique<fw::RenderSystem>(std::move(renderer)));
    engine.AddSystem(std::make_unique<fw::TextureWarmup>());
    // Pictures not drawn for 5 s make room beyond 2 MB, the slowest to make of the last screen staying; a
    // screen built again gets the rest from the warm-up.
    fw::TextureCache::Shared().Configure({.idleBudgetBytes = size_t{2} << 20, .idleSeconds = 5.0});
}

}  // namespace fletchwold
