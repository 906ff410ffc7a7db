/*
 * Holds the one state behind the static getters.
 */
#include "engine/app/time.h"

#include <algorithm>

namespace fw {

Time::State& Time::state() {
    static State s;
    return s;
}

void Time::BeginFrame(float realDelta) {
    State& s = state();
    const float dt = std::clamp(realDelta, 0.0f, kMaxDeltaTime);
    s.unscaledDeltaTime = dt;
    // At scale 2, a 0.5 s frame counts as 1/3 s unscaled and 2/3 s of game time.
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() { state() = State{}; }

}  // namespace fw
