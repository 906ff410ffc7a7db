#pragma once
#include "engine/ui/pointer_event_data.h"

namespace fw {

/// Mixed into a component that follows drags (a scroll view, a slider, a pager beside a scroll view).
/// A drag begins once the pointer has moved a few pixels from the press; every drag handler on the
/// nearest object with one, from the pressed widget up, receives the begin, each step and the end.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace fw
