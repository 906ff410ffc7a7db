/*
 * Measures distance in the plane, so z never counts, and writes the actor's side, health and death
 * flag for inspection, the side as an integer.
 */
#include "battle/in_game_object.h"

#include "engine/object/transform.h"

namespace fletchwold {

float InGameObject::Distance(const glm::vec2& position) const {
    const glm::vec3 p = transform()->position();
    return glm::length(glm::vec2(p.x, p.y) - position);
}

void InGameObject::Inspect(fw::InspectWriter& out) const {
    out.Field("InGameType", static_cast<int>(InGameType));
    out.Field("CurrentHearth", CurrentHearth);
    out.Field("MaxHearth", MaxHearth);
    out.Field("IsDead", IsDead);
}

}  // namespace fletchwold
