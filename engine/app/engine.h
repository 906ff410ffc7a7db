#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/engine_system.h"
#include "engine/app/scene_loader.h"
#include "engine/object/world.h"

namespace fw {

/// The running game: the object world, the engine systems and the frame loop. One Engine exists at a
/// time (the app's, or a test's); main thread only.
///
/// Frame order (Frame):
/// 1. input (systems' ProcessInput: UI event system first, then world pointer handlers);
/// 2. pending Start calls, then fixed steps of exactly 1/60 s of game time, as many as have accrued:
/// FixedUpdate, then the systems'
///    FixedStep (the physics step and its contact messages, delivered after the step);
/// 3. Start of components enabled since, then Update of every active behaviour;
/// 4. timed routines resume, then the systems' AfterUpdate (tweens advance);
/// 5. LateUpdate;
/// 6. the systems' Render;
/// 7. end of frame: routines waiting for it, the systems' EndOfFrame, deferred destroys, then a
///    requested scene load.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    World& world() { return world_; }
    SceneLoader& scenes() { return scenes_; }

    /// Adds a system; systems run in the order added and are destroyed in reverse order.
    template <class T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        systemsId_ = NextSystemsId();
        return raw;
    }
    /// The first system of class T, or null.
    template <class T>
    T* GetSystem() const {
        // Asked for on every physics, render and sound call (an arrow asks for the gravity each step):
        // the answer is kept until this engine's systems change or another engine comes.
        struct Found {
            uint64_t systemsId = 0;
            T* system = nullptr;
        };
        thread_local Found found;
        if (found.systemsId != systemsId_) found = Found{systemsId_, FindSystem<T>()};
        return found.system;
    }

    /// Runs one frame of `realDelta` seconds (capped at 1/3 s, scaled by the time scale for game time).
    void Frame(float realDelta);
    /// Runs frames of exactly 1/60 s: the headless clock.
    void StepFrames(int frames);

    /// The application's lifecycle as the operating system reports it.
    void Pause();
    void Resume();
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

  private:
    /// A number never given before, for each set of systems of each engine.
    static uint64_t NextSystemsId();
    template <class T>
    T* FindSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    World world_;
    SceneLoader scenes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    uint64_t systemsId_ = NextSystemsId();
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace fw
