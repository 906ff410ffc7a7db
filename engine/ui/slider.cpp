/*
 * Holds one clamped value and shows it purely through the anchors of the fill and the handle.
 * Presses and drags go through SetFromPointer into SetValue, so they are clamped and announced
 * just like a call from code.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace fw {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping: at 1, a request for 1.5 stays silent.
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN fails the comparison and becomes 0.
    value_ = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    Place();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    Place();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    Place();
}

void Slider::Place() {
    if (RectTransform* fill = fillRect_.Get()) fill->SetAnchors({0.0f, 0.0f}, {value_, 1.0f});
    if (RectTransform* handle = handleRect_.Get()) handle->SetAnchors({value_, 0.0f}, {value_, 1.0f});
}

void Slider::SetFromPointer(const glm::vec2& screen) {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (rt == nullptr || !IsInteractable()) return;
    const UiRect r = rt->rect();
    if (r.width <= 0.0f) return;
    // With r.x -50 and width 200, a local x of 100 gives 0.75.
    SetValue((rt->ScreenToLocal(screen).x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data.position); }

void Slider::Inspect(InspectWriter& out) const {
    Selectable::Inspect(out);
    out.Field("value", value_);
}

}  // namespace fw
