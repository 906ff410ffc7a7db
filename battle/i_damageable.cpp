/*
 * Turns a trigger contact into a hit: a living dealer that meets an actor of its target side
 * passes GetDamage() and itself to OnHit.
 */
#include "battle/i_damageable.h"

#include "battle/in_game_object.h"
#include "engine/physics/collider2d.h"

namespace fletchwold {

void IDamageable::OnDealDamage(InGameObject* inGameObject) {
    if (inGameObject) inGameObject->OnHit(GetDamage(), this);
}

void IDamageable::OnTriggerEnter2D(fw::Collider2D* other) {
    if (!other) return;
    InGameObject* target = other->GetComponent<InGameObject>();
    if (Alive && target && target->InGameType == InGameTarget) OnDealDamage(target);
}

}  // namespace fletchwold
