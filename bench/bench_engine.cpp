// The cost of one engine frame with 1,000 active behaviours (each doing a little work in Update and
// LateUpdate) and 200 running tweens, against the same work done by a plain loop over the same objects.
// The ratio says what the object model, the frame phases and the tween bookkeeping add.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"

namespace {

constexpr int kBehaviours = 1000;
constexpr int kTweens = 200;

class Spinner : public fw::Behaviour {
  public:
    float angle = 0.0f;
    void Update() override { angle += 90.0f * fw::Time::deltaTime(); }
    void LateUpdate() override { transform()->SetLocalEulerAngles({0.0f, 0.0f, angle}); }
};

void BM_EngineFrame(benchmark::State& state) {
    fw::Engine engine;
    engine.AddSystem(std::make_unique<fw::TweenSystem>());
    for (int i = 0; i < kBehaviours; ++i) fw::GameObject::Create("spinner")->AddComponent<Spinner>();
    for (int i = 0; i < kTweens; ++i) {
        fw::Transform* t = fw::GameObject::Create("mover")->transform();
        fw::DOMoveX(t, 5.0f, 1.0f).SetLoops(-1, fw::LoopType::Yoyo);
    }
    engine.StepFrames(2);
    for (auto _ : state) engine.StepFrames(1);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same per-object work without the engine: rotate 1,000 transforms and move 200 by an eased yoyo.
void BM_BareLoop(benchmark::State& state) {
    fw::Engine engine;  // transforms still need a world
    std::vector<fw::Transform*> spinners;
    std::vector<float> angles(kBehaviours, 0.0f);
    for (int i = 0; i < kBehaviours; ++i) spinners.push_back(fw::GameObject::Create("s")->transform());
    std::vector<fw::Transform*> movers;
    for (int i = 0; i < kTweens; ++i) movers.push_back(fw::GameObject::Create("m")->transform());
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0 / 60.0;
        for (int i = 0; i < kBehaviours; ++i) {
            angles[static_cast<size_t>(i)] += 90.0f / 60.0f;
            spinners[static_cast<size_t>(i)]->SetLocalEulerAngles(
                {0.0f, 0.0f, angles[static_cast<size_t>(i)]});
        }
        const float phase = static_cast<float>(std::fmod(t, 2.0));
        const float u = phase < 1.0f ? phase : 2.0f - phase;
        const float eased = 1.0f - (1.0f - u) * (1.0f - u);
        for (fw::Transform* m : movers) m->SetPosition({5.0f * eased, 0.0f, 0.0f});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
