#pragma once
#include "engine/ui/pointer_event_data.h"

namespace fw {

/// Mixed into a component that reacts to presses. The event system sends a press to the nearest object,
/// from the hit widget up through its ancestors, that has a pointer handler; the click goes to the same
/// object when the release happens over it and no drag took the press over.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    /// False while the handler ignores pointers (a non-interactable button): it still blocks what lies
    /// below, but receives nothing and does not count as the receiver of a click.
    virtual bool AcceptsPointer() const { return true; }
};

}  // namespace fw
