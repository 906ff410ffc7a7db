#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/input/touch.h"

namespace fw {

/// The pointer and touch state of the current frame, Unity style. The app queues events as they arrive;
/// the InputSystem applies them at the start of the next frame (phase 1), so the state only changes
/// between frames. Main thread only.
///
/// Every held finger is a touch; finger 0 is also the mouse (button 0), so a desktop click and a tap on a
/// phone read the same. "Extra fingers" are fingers held still somewhere off the interface (the driver's
/// `touches N`): they count in touchCount after the real ones and rest outside the screen, at (-1, -1),
/// so they are never over a widget.
class Input {
  public:
    static constexpr glm::vec2 kExtraFingerPosition{-1.0f, -1.0f};

    /// Queues a pointer event for the next frame.
    static void QueuePointer(PointerEventKind kind, float x, float y, int fingerId = 0);
    /// Sets how many extra fingers are held from now on (negative counts as 0).
    static void SetExtraFingers(int count);
    static int extraFingers();

    /// Last known position of the primary pointer, in screen pixels (origin top-left).
    static glm::vec2 mousePosition();
    /// Only button 0 exists: held, pressed this frame, released this frame.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Queues a press of the back key (Escape, a phone's back button) for the next frame.
    static void QueueBackButton();
    /// The back key was pressed for this frame (once per press, however many frames it is held).
    static bool GetBackButtonDown();

    /// Held real fingers (including those released this frame) plus the extra fingers.
    static int touchCount();
    /// The touch at `index` (0 to touchCount - 1): real fingers in the order they went down, then the
    /// extra ones. An index out of range gives a default touch.
    static Touch GetTouch(int index);

    /// Forgets everything (a new engine, a test).
    static void Reset();

    /// Frame hooks used by the InputSystem: age the previous frame's state (and take a queued back key
    /// press), take the queued pointer events and apply them one by one.
    static void BeginFrame();
    static std::vector<PointerEvent> TakeQueued();
    static void Apply(const PointerEvent& event);
};

}  // namespace fw
