#pragma once

namespace fletchwold {

/// The numbers of one weapon template. Plain record; the templates in scenes/ hold the values.
struct WeaponInfo {
    /// Damage at level 0.
    float Damage = 0.0f;
    /// Damage added per level.
    float InscreaseDamage = 0.0f;
    /// Bullets per gun and shot at level 0.
    int BulletAmount = 1;
    /// Bullets added per level; fractional, the product is cut towards zero.
    float InscreaseBulletAmount = 0.0f;
    /// A bullet's starting speed, units per second.
    float BulletSpeed = 0.0f;
    /// Not read by any rule.
    float InscreaseBulletSpeed = 0.0f;
    float MaxBulletSpeed = 0.0f;
    float MinBulletSpeed = 0.0f;
    /// Speed gained per second.
    float AccelBulletSpeed = 0.0f;
    /// Seconds between shots at level 0.
    float AttackSpeed = 1.0f;
    /// Seconds taken off the interval per level.
    float InscreaseAttackSpeed = 0.0f;
    /// The shortest interval allowed, in seconds (a lower bound despite its name).
    float MaxAttackSpeed = 0.0f;
};

}  // namespace fletchwold
