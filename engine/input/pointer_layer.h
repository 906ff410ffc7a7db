#pragma once
#include "engine/input/pointer_event.h"

namespace fw {

/// Something that sees pointer events before the world does (the interface's event system).
class PointerLayer {
  public:
    virtual ~PointerLayer() = default;
    /// Handles one event; for a press, returns true when the layer takes it, so the world never sees that
    /// press nor its drags and release.
    virtual bool HandlePointer(const PointerEvent& event) = 0;
};

}  // namespace fw
