#pragma once
#include "battle/bullet.h"
#include "engine/time/routine.h"

namespace fletchwold {

/// The archers' projectile: pushed once by a force, falls under gravity, turns with its velocity and
/// sticks where it lands: in a limb or the tower, in the obstacle (moving with it), or in the ground or
/// the shield, where it is removed a second later. Arrows do not expire by lifetime; one that missed
/// everything is removed once it is where nothing can stop it: fallen out of the bottom of the view, or
/// well past a side of it and flying away (gravity never turns it back; a rain sends most of its arrows
/// over the far side).
class Arrow : public Bullet {
  public:
    /// In flight: turns with its velocity.
    bool IsFly = false;

    /// Seconds an arrow keeps its launch rotation before following its velocity.
    static constexpr float kKeepLaunchRotation = 0.1f;
    /// Seconds an arrow stays in the ground or the shield.
    static constexpr float kRemoveAfter = 1.0f;
    /// How far below the bottom of the main camera's view a falling arrow is removed, in world units
    /// (more than an arrow's length, so it is out of sight).
    static constexpr float kRemoveBelowView = 1.0f;
    /// How far past a side of the view an arrow flying away is removed: farther out than anything stands
    /// (a walker enters less than a unit beyond the edge).
    static constexpr float kRemoveBesideView = 3.0f;

    void OnDamage() override { IsFly = false; }

    std::string TypeName() const override { return "Arrow"; }

  protected:
    /// Counts the flight time and turns the arrow, step by step with the physics.
    void FixedUpdate() override;
    /// The physics flies an arrow; the plain projectile's own motion and lifetime do not apply.
    void Update() override {}
    void OnContact(fw::Collider2D* struck) override;

  private:
    /// Spins the body so that the coming step ends with the arrow along the velocity that step gives it:
    /// the pose is the physics' own and is not placed again (placing a body refits its broad-phase box
    /// every step).
    void TurnWithFlight();
    /// Out of the main camera's view where nothing can stop it (see the class).
    bool OutOfReach() const;
    fw::Routine _Destroy();
};

}  // namespace fletchwold
