#pragma once

namespace fletchwold {

/// The projectile templates: the archers' arrow and the weapons' pooled bullet.
///
/// The arrow's mass and the world's gravity (the physics default, (0, -9.81)) are what the aim preview
/// divides by: a shot's force F gives the arrow F / mass / 60 after its first 1/60 s step. The mass is
/// chosen so that the enemies' distance-based strength (distance x 15..24) carries their arrows about as
/// far as the player at their raised aim.
class ProjectileTemplates {
  public:
    static constexpr const char* ARROW = "Prefabs/Arrow";
    static constexpr const char* BULLET = "Prefabs/Bullet";
    /// Kilograms.
    static constexpr float kArrowMass = 0.28f;

    /// Registers both templates (again: replaces them).
    static void Register();
};

}  // namespace fletchwold
