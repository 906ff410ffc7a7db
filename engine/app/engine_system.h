#pragma once

namespace fw {

/// A module of the engine that takes part in the frame (input, physics, tweens, rendering, audio).
/// The Engine calls every system's hooks in the order the systems were added. Main thread only.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// Phase 1: deliver input events (the UI event system first, then world pointer handlers).
    virtual void ProcessInput() {}
    /// Phase 2, once per fixed step after every FixedUpdate: the physics step and its contact messages.
    virtual void FixedStep(float /*dt*/) {}
    /// Phase 4, after the timed routines: tweens advance.
    virtual void AfterUpdate(float /*dt*/, float /*unscaledDt*/) {}
    /// Phase 6: draw the frame.
    virtual void Render() {}
    /// Phase 7, after the end-of-frame routines and before deferred destruction.
    virtual void EndOfFrame() {}
};

}  // namespace fw
