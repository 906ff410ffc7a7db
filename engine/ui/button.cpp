/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "engine/ui/button.h"

namespace fw {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick_.Invoke();
}

}  // namespace fw
