/*
 * Finds the uniform scale at which a rectangle and its margin fit the parent, and applies it to
 * the transform; rect() ignores the scale, so one frame's result does not feed into the next.
 */
#include "engine/ui/scale_to_fit.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/inspect_writer.h"
#include "engine/ui/rect_transform.h"

namespace fw {

float ScaleToFit::FitScale(const glm::vec2& size, const glm::vec2& room, float margin) {
    const glm::vec2 wanted = size + glm::vec2(2.0f * margin);
    if (wanted.x <= 0.0f || wanted.y <= 0.0f) return 1.0f;
    const glm::vec2 ratio = glm::max(room, glm::vec2(0.0f)) / wanted;
    // The tighter axis decides: 800 x 400 in 400 x 300 gives ratios 0.5 and 0.75, hence 0.5. An
    // empty room gives 0.01, not 0.
    return std::clamp(std::min(ratio.x, ratio.y), 0.01f, 1.0f);
}

void ScaleToFit::Fit() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    auto* parent = rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
    if (parent == nullptr) return;
    const UiRect own = rect->rect();
    const UiRect room = parent->rect();
    const float scale = FitScale({own.width, own.height}, {room.width, room.height}, margin);
    if (rect->localScale() != glm::vec3(scale, scale, 1.0f)) rect->SetLocalScale({scale, scale, 1.0f});
}

void ScaleToFit::Inspect(InspectWriter& out) const {
    out.Field("margin", margin);
    out.Field("scale", transform()->localScale().x);
}

}  // namespace fw
