/*
 * Adds up game time from the latest enabling and destroys its own object in the first update that
 * reaches the limit; enabling again restarts the count.
 */
#include "battle/auto_destroy.h"

#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/inspect_writer.h"

namespace fletchwold {

void AutoDestroy::OnEnable() { _timeLife = 0.0f; }

void AutoDestroy::Update() {
    _timeLife += fw::Time::deltaTime();
    if (_timeLife >= DestructionTime) fw::Destroy(gameObject());
}

void AutoDestroy::Inspect(fw::InspectWriter& out) const {
    out.Field("DestructionTime", DestructionTime);
    out.Field("timeLife", _timeLife);
}

}  // namespace fletchwold
