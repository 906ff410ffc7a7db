#include "engine/app/engine.h"

#include <atomic>
#include <cassert>

#include "engine/app/time.h"

namespace fw {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine() {
    assert(!g_engine && "only one Engine may exist");
    g_engine = this;
    Time::Reset();
}

Engine::~Engine() {
    // Scenes go before the systems their components talk to (physics bodies, renderers, sounds).
    while (world_.scenes().size() > 1) world_.UnloadScene(world_.scenes().back().get());
    world_.UnloadScene(world_.persistentScene());
    while (!systems_.empty()) {
        systemsId_ = NextSystemsId();  // no lookup may find a system that is going
        systems_.pop_back();
    }
    systemsId_ = NextSystemsId();
    g_engine = nullptr;
}

Engine& Engine::Current() {
    assert(g_engine && "no Engine");
    return *g_engine;
}

Engine* Engine::CurrentOrNull() { return g_engine; }

uint64_t Engine::NextSystemsId() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void Engine::Frame(float realDelta) {
    Time::BeginFrame(realDelta);

    for (auto& s : systems_) s->ProcessInput();

    // Start comes before a component's first fixed step as well as before its first Update.
    world_.RunPendingStarts();
    fixedAccumulator_ += Time::deltaTime();
    // A small tolerance keeps exact 1/60 s frames at exactly one step despite float rounding.
    constexpr double kStep = Time::kFixedDeltaTime;
    while (fixedAccumulator_ >= kStep - 1e-6) {
        fixedAccumulator_ -= kStep;
        world_.FixedUpdateAll();
        for (auto& s : systems_) s->FixedStep(Time::kFixedDeltaTime);
    }
    if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;

    world_.RunPendingStarts();
    world_.UpdateAll();

    world_.routines().Tick();
    for (auto& s : systems_) s->AfterUpdate(Time::deltaTime(), Time::unscaledDeltaTime());

    world_.LateUpdateAll();

    for (auto& s : systems_) s->Render();

    world_.routines().RunEndOfFrame();
    for (auto& s : systems_) s->EndOfFrame();
    world_.FlushDestroyed();
    scenes_.Apply();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame(Time::kFixedDeltaTime);
}

void Engine::Pause() { world_.BroadcastApplicationPause(true); }
void Engine::Resume() { world_.BroadcastApplicationPause(false); }
void Engine::Quit() {
    world_.BroadcastApplicationQuit();
    quitRequested_ = true;
}

}  // namespace fw
