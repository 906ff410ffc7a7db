#pragma once
#include <cstdint>

namespace fw {

/// The frame clock of the current engine: game time (scaled, stops at time scale 0), unscaled time and
/// the frame counter. Values change only between frames (the Engine advances them at the frame start).
class Time {
  public:
    /// Duration of every fixed step, in seconds of game time.
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;
    /// The longest frame counted, so a stall never makes the game jump.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return state().deltaTime; }
    static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
    /// Seconds of game time since start.
    static double time() { return state().time; }
    /// Seconds of unscaled time since start.
    static double unscaledTime() { return state().unscaledTime; }
    static float timeScale() { return state().timeScale; }
    /// Negative values are treated as 0.
    static void SetTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
    static uint64_t frameCount() { return state().frameCount; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }

    /// Advances the clock by one frame of `realDelta` seconds (capped). Called by the engine.
    static void BeginFrame(float realDelta);
    /// Back to time 0, scale 1 (a new engine, a test).
    static void Reset();

  private:
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float timeScale = 1.0f;
        uint64_t frameCount = 0;
    };
    static State& state();
};

}  // namespace fw
