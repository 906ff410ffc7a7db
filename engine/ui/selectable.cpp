/*
 * Keeps the pressed state of a widget and shows its state as a colour on the target graphic. Each
 * handler changes its flag first and then calls ApplyTint, which works the colour out afresh from
 * the current flags.
 */
#include "engine/ui/selectable.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"

namespace fw {

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Otherwise a press cut short here would show again once the widget is turned back on.
    if (!value) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableOf(*gameObject());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) return;
    // An inactive or disabled widget isn't interactable either, but takes the normal colour.
    if (!IsInteractable() && isActiveAndEnabled()) {
        graphic->SetTint(disabledColor);
    } else {
        graphic->SetTint(pressed_ ? pressedColor : normalColor);
    }
}

void Selectable::Inspect(InspectWriter& out) const { out.Field("interactable", IsInteractable()); }

}  // namespace fw
