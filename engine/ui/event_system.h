#pragma once
#include <glm/glm.hpp>
#include <map>

#include "engine/app/engine_system.h"
#include "engine/input/pointer_layer.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace fw {

class InputSystem;

/// Routes pointers to the interface. It sits in front of the world in the InputSystem, so the topmost
/// widget under a press takes it and the world never sees it.
///
/// The topmost widget: among the enabled root canvases, higher sort order first; within a canvas the
/// last graphic drawn (see UiTreeWalker) that is a raycast target, inside the masks above it, and not
/// under a transparency group that lets pointers through. Presses, clicks and drags then go to handlers
/// as PointerHandler and DragHandler describe; a release away from the last reported position counts
/// as a move there first. Each finger is tracked on its own. Main thread only.
class EventSystem : public EngineSystem, public PointerLayer {
  public:
    /// Pixels a pressed pointer must move before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    /// Registers in front of the world in `input`, which must outlive it (add it to the engine after).
    explicit EventSystem(InputSystem& input);
    ~EventSystem() override;

    /// The live event system, or null.
    static EventSystem* current();

    bool HandlePointer(const PointerEvent& event) override;

    /// The game object of the topmost hit graphic at a screen pixel (origin top-left), or null.
    GameObject* Raycast(const glm::vec2& screen) const;
    /// Whether the primary pointer (the mouse) is over a widget.
    bool IsPointerOverGameObject() const;
    /// Whether the touch of that finger is over a widget (false when no such finger is down).
    bool IsPointerOverGameObject(int fingerId) const;

    /// The object that received the last click (a handler that accepted it), empty if none did since.
    const Ref<GameObject>& lastClickTarget() const { return lastClickTarget_; }
    /// The widget hit by the last press (empty when it hit nothing of the interface).
    const Ref<GameObject>& lastPressHit() const { return lastPressHit_; }
    /// Forgets the last click and press, so the next ones can be told apart (the driver's `tap`).
    void ClearLastResults();

  private:
    struct PointerState {
        Ref<GameObject> pressHandler;  // the nearest object with a pointer handler, from the hit up
        Ref<GameObject> dragHandler;
        PointerEventData data;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Press(const PointerEvent& event);
    void Move(PointerState& state, const PointerEvent& event);
    void Release(PointerState& state, const PointerEvent& event);

    InputSystem& input_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> lastClickTarget_;
    Ref<GameObject> lastPressHit_;
};

}  // namespace fw
