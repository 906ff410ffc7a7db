#pragma once
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace fw {

class Collider2D;
struct Collision2D;

/// A component with per-frame and event messages, and timed routines (see engine/time/routine.h).
/// Routines of a behaviour stop when its game object is deactivated or destroyed.
class Behaviour : public Component {
  public:
    bool IsBehaviour() const override { return true; }

    /// Starts a timed routine owned by this behaviour: it runs at once until its first wait, then resumes
    /// each frame its wait is over (phase 4 of the frame). The handle can stop it; it may be ignored.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine of this behaviour; an empty or finished handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this behaviour.
    void StopAllRoutines();

    /// Called every fixed step (1/60 s of game time) before the physics step.
    virtual void FixedUpdate() {}
    /// Called every frame.
    virtual void Update() {}
    /// Called every frame after every Update and the routines and tweens of the frame.
    virtual void LateUpdate() {}

    /// Physics contacts, delivered after the physics step (never from inside it).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

    /// A pointer press that began on a collider of this game object, its drags and its release.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    /// The application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application is about to quit.
    virtual void OnApplicationQuit() {}
};

}  // namespace fw
