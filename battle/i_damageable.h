#pragma once
#include "battle/in_game_type.h"
#include "engine/object/behaviour.h"

namespace fletchwold {

class InGameObject;

/// Everything that hurts on contact: arrows and bullets. Hands its damage to an actor of its target side.
class IDamageable : public fw::Behaviour {
  public:
    /// True on creation; a dealer that is not alive hurts nothing through the trigger rule.
    bool Alive = true;
    /// The side this dealer hurts.
    fletchwold::InGameType InGameTarget = fletchwold::InGameType::ENEMY;

    /// Hands the hit to the actor: `inGameObject.OnHit(GetDamage(), this)`.
    virtual void OnDealDamage(InGameObject* inGameObject);
    virtual float GetDamage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }

    /// A collider entering this dealer's trigger: an actor of the target side on that collider's own
    /// object is hurt.
    void OnTriggerEnter2D(fw::Collider2D* other) override;

    std::string TypeName() const override { return "IDamageable"; }

  protected:
    float _damage = 0.0f;
};

}  // namespace fletchwold
