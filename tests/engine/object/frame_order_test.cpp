#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/engine_system.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace fw {
namespace {

std::vector<std::string> g_frame;

/// Stands where the physics, the renderer and the audio stand in the game's list of systems.
class SystemProbe : public EngineSystem {
  public:
    void ProcessInput() override { g_frame.push_back("system.ProcessInput"); }
    void FixedStep(float) override { g_frame.push_back("system.FixedStep"); }
    void AfterUpdate(float, float) override { g_frame.push_back("system.AfterUpdate"); }
    void Render() override { g_frame.push_back("system.Render"); }
    void EndOfFrame() override { g_frame.push_back("system.EndOfFrame"); }
};

class GoesAtTheEnd : public Behaviour {
  public:
    void OnDestroy() override { g_frame.push_back("victim.OnDestroy"); }
};

/// Takes part in every phase of its second frame: its routines, a tween, a destroy and a scene load.
class FrameProbe : public Behaviour {
  public:
    Ref<GameObject> victim;
    float value = 0.0f;

    void Start() override {
        StartRoutine(EveryFrame());
        StartRoutine(EveryEndOfFrame());
        Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 10.0f).OnUpdate([] {
            g_frame.push_back("tween");
        });
    }
    void FixedUpdate() override { g_frame.push_back("FixedUpdate"); }
    void Update() override {
        g_frame.push_back("Update");
        if (!victim) return;
        Destroy(victim.Get());
        Engine::Current().scenes().LoadAsync("FrameOrderNext");
    }
    void LateUpdate() override { g_frame.push_back("LateUpdate"); }

  private:
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame{};
            g_frame.push_back("routine.NextFrame");
        }
    }
    Routine EveryEndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame{};
            g_frame.push_back("routine.EndOfFrame");
        }
    }
};

// The order is the engine's contract with the game (Engine's header documents it): the aim preview reads
// positions in LateUpdate that routines and tweens moved, and deferred destroys come after everything
// that might still touch the object this frame.
TEST(FrameOrderTest, EveryPhaseRunsInTheDocumentedOrder) {
    g_frame.clear();
    Engine engine;
    engine.AddSystem(std::make_unique<TweenSystem>());
    engine.AddSystem(std::make_unique<SystemProbe>());
    SceneLoader::Register("FrameOrderNext", [](Scene&) { g_frame.push_back("scene.Load"); });

    auto* probe = GameObject::Create("probe")->AddComponent<FrameProbe>();
    engine.StepFrames(1);  // Start, the routines' first waits and the tween's first step
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<GoesAtTheEnd>();
    probe->victim = victim;
    g_frame.clear();

    engine.StepFrames(1);
    EXPECT_EQ(g_frame, (std::vector<std::string>{"system.ProcessInput", "FixedUpdate", "system.FixedStep",
                                                 "Update", "routine.NextFrame", "tween", "system.AfterUpdate",
                                                 "LateUpdate", "system.Render", "routine.EndOfFrame",
                                                 "system.EndOfFrame", "victim.OnDestroy", "scene.Load"}));
}

}  // namespace
}  // namespace fw
