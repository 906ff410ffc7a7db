#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "battle/in_game_type.h"
#include "core/base_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace fletchwold {

class IDamageable;

/// Everything in a battle that can be hurt: the archers and the tower. Health is held at a tenth of what
/// the screen shows. The hurt rules live in the subclasses; the base ignores every hit.
class InGameObject : public BaseController {
  public:
    /// Effect objects attached to this actor (stun and poison markers); destroyed when it dies.
    std::vector<fw::Ref<fw::GameObject>> CharacterEffect;
    /// Template copied once when the actor has died (an explosion); empty for none.
    std::string DeadEffect;
    /// Template copied where a projectile strikes this actor; empty for none.
    std::string HitEffect;
    fletchwold::InGameType InGameType = fletchwold::InGameType::PLAYER;
    float CurrentHearth = 0.0f;
    float MaxHearth = 0.0f;
    /// Set once the actor has died; only the second chance clears it (player and tower).
    bool IsDead = false;

    /// A hit of `damage` from `cause` (a projectile, or null for a blade or a poison tick). `cause` is
    /// valid for the call only.
    virtual void OnHit(float /*damage*/, IDamageable* /*cause*/) {}
    virtual void OnStun(float /*duration*/) {}
    virtual void OnPoison(float /*duration*/, float /*dps*/, float /*slowrate*/) {}

    /// Distance in the plane between this object's world position and `position`.
    float Distance(const glm::vec2& position) const;

    std::string TypeName() const override { return "InGameObject"; }
    void Inspect(fw::InspectWriter& out) const override;
};

}  // namespace fletchwold
