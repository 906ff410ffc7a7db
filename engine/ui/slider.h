#pragma once
#include "engine/object/ref.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace fw {

/// A value from 0 to 1 shown left to right: the fill rectangle stretches from the left edge to the value
/// and the handle sits at it. When interactable, pressing or dragging across the slider sets the value.
class Slider : public Selectable, public DragHandler {
  public:
    float value() const { return value_; }
    /// Clamped to 0..1; listeners hear of real changes only.
    void SetValue(float value);
    /// As SetValue, without calling the listeners.
    void SetValueWithoutNotify(float value);
    UiEvent<float>& onValueChanged() { return onValueChanged_; }

    /// Stretched by anchors to (0, 0) - (value, 1) of its parent.
    void SetFillRect(RectTransform* rect);
    /// Anchored at (value, 0) - (value, 1) of its parent.
    void SetHandleRect(RectTransform* rect);
    RectTransform* fillRect() const { return fillRect_.Get(); }
    RectTransform* handleRect() const { return handleRect_.Get(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    std::string TypeName() const override { return "Slider"; }
    void Inspect(InspectWriter& out) const override;

  private:
    void Place();
    void SetFromPointer(const glm::vec2& screen);

    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    UiEvent<float> onValueChanged_;
};

}  // namespace fw
