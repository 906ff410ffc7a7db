/*
 * Holds the transparency and input flags of a subtree and finds out whether an object may interact
 * by climbing from it to the top. One enabled, non-interactable group on the way is enough to
 * refuse.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace fw {

// NaN fails the comparison and becomes 0.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f; }

bool CanvasGroup::InteractableOf(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parentObject()) {
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable_) return false;
        }
    }
    return true;
}

void CanvasGroup::Inspect(InspectWriter& out) const {
    out.Field("alpha", alpha_);
    out.Field("interactable", interactable_);
    out.Field("blocksRaycasts", blocksRaycasts_);
}

}  // namespace fw
