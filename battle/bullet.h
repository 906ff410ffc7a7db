#pragma once
#include <string>

#include "battle/i_damageable.h"
#include "engine/object/ref.h"

namespace fw {
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace fw

namespace fletchwold {

class Weapon;

/// The general projectile: flies straight along its own up axis at a speed that accelerates between
/// limits, expires after TimeAlive seconds and goes back to the object pool. On contact it finds the
/// struck actor and body part, multiplies its weapon's damage for that part and hands the hit over.
class Bullet : public IDamageable {
  public:
    /// The flight trail; hidden when the projectile stops. A projectile with a trail is destroyed rather
    /// than pooled. May be empty.
    fw::Ref<fw::SpriteRenderer> Trail;
    fw::Ref<fw::Rigidbody2D> Body;
    /// The projectile's picture (arrows get their bow's arrow sprite).
    fw::Ref<fw::SpriteRenderer> Sprite;
    /// The weapon that fired it: damage, speeds and target side.
    fw::Ref<fletchwold::Weapon> WeaponParrent;
    /// Burst where it hits or expires; empty for none.
    std::string BulletExplo;
    /// Burst shown on a head shot; empty for none.
    std::string HeadShotEffect;
    /// Lifetime in seconds.
    float TimeAlive = 3.0f;
    /// Current speed, units per second.
    float BulletSpeed = 0.0f;

    /// Damage multiplier of a head hit.
    static constexpr float kHeadShotFactor = 10.0f;
    /// How many ancestors of the struck object are searched for its actor.
    static constexpr int kActorSearchDepth = 5;

    /// Hands the hit to the actor, then shows the burst and the actor's hit effect.
    void OnDealDamage(InGameObject* inGameObject) override;
    /// Takes damage, speeds and target side from the weapon; called once, after placing.
    virtual void SetInfo(Weapon* weaponParrent);
    /// Destroys a projectile with a trail, pools any other.
    virtual void Destruction();
    /// After a hit on a body part; nothing for bullets.
    virtual void OnDamage() {}
    void SetBulletSpeed(float speed, float accel, float min, float max);

    /// Both the trigger and the solid contact run the projectile's contact step (a projectile is never
    /// hurt-by-side like a plain damage dealer, so it hurts at most once).
    void OnTriggerEnter2D(fw::Collider2D* other) override;
    void OnCollisionEnter2D(const fw::Collision2D& collision) override;

    std::string TypeName() const override { return "Bullet"; }

  protected:
    void Update() override;
    /// The contact step with the collider of `struck`.
    virtual void OnContact(fw::Collider2D* struck);
    /// Velocity 0, kinematic, own collider disabled.
    void StopBody();
    void HideTrail();
    bool OwnColliderEnabled() const;

    float TimeLife = 0.0f;
    bool IsDestroy = false;
    /// Stopped by what it struck: it no longer moves by itself.
    bool _stopped = false;
    float _bulletAccel = 0.0f;
    float _bulletMaxSpeed = 0.0f;
    float _bulletMinSpeed = 0.0f;
};

}  // namespace fletchwold
