/*
 * Turns raw pointer events into press, drag and click calls on interface objects. Press records,
 * for each finger, the nearest pointer handler and drag handler above the hit graphic; Move and
 * Release then work from that record, not from what lies under the pointer, except that a click
 * also needs the release to land on the pressed object. Handlers may destroy objects while they
 * run, so targets are held by Ref across calls. Canvases are refreshed before an event is handled,
 * so hits are tested against the current screen size.
 */
#include "engine/ui/event_system.h"

#include <type_traits>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_tree_walker.h"

namespace fw {
namespace {

EventSystem* g_current = nullptr;

/// The handlers of kind H on an object, held by Ref so that a handler destroying things stays safe.
template <class H>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        if (component->IsAlive() && component->enabled() && dynamic_cast<H*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

/// The nearest object, from `hit` up, with a handler of kind H.
template <class H>
GameObject* NearestWith(GameObject* hit) {
    for (GameObject* o = hit; o != nullptr; o = o->parentObject()) {
        if (!HandlersOn<H>(*o).empty()) return o;
    }
    return nullptr;
}

/// Calls `send` on every handler of kind H on `object`; returns whether one accepted it.
template <class H, class Send>
bool Deliver(GameObject* object, Send send) {
    if (object == nullptr) return false;
    bool accepted = false;
    for (const Ref<Component>& ref : HandlersOn<H>(*object)) {
        Component* component = ref.Get();
        // An earlier handler in this loop may have destroyed or disabled this one since the list
        // was collected.
        if (component == nullptr || !component->isActiveAndEnabled()) continue;
        H* handler = dynamic_cast<H*>(component);
        if constexpr (std::is_same_v<H, PointerHandler>) {
            // A refusing handler does not count as accepting, so a click that is refused leaves
            // lastClickTarget_ unchanged.
            if (!handler->AcceptsPointer()) continue;
        }
        send(*handler);
        accepted = true;
    }
    return accepted;
}

}  // namespace

EventSystem::EventSystem(InputSystem& input) : input_(input) {
    input_.AddLayer(this);
    g_current = this;
}

EventSystem::~EventSystem() {
    input_.RemoveLayer(this);
    // Destroying an older instance must not unset a newer one.
    if (g_current == this) g_current = nullptr;
}

EventSystem* EventSystem::current() { return g_current; }

GameObject* EventSystem::Raycast(const glm::vec2& screen) const {
    const std::vector<Canvas*> canvases = Canvas::RootsInDrawingOrder();
    // Goes from the canvas drawn last to the one drawn first; a lower canvas is tried only when
    // those above it have no hit.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* topmost = nullptr;
        UiTreeWalker::Walk(*(*it)->gameObject(), [&](const UiGraphicVisit& v) {
            if (!v.graphic->raycastTarget() || !v.blocksRaycasts) return;
            if (v.clip && !(screen.x >= v.clip->x && screen.x <= v.clip->x + v.clip->z &&
                            screen.y >= v.clip->y && screen.y <= v.clip->y + v.clip->w)) {
                return;
            }
            // The walk follows drawing order, so a later hit lies on top and replaces the earlier
            // one.
            if (v.graphic->HitTest(screen)) topmost = v.graphic->gameObject();
        });
        if (topmost != nullptr) return topmost;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const { return Raycast(Input::mousePosition()) != nullptr; }

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.fingerId == fingerId) return Raycast(touch.position) != nullptr;
    }
    return false;
}

void EventSystem::ClearLastResults() {
    lastClickTarget_.Reset();
    lastPressHit_.Reset();
}

bool EventSystem::HandlePointer(const PointerEvent& event) {
    Canvas::RefreshAll();
    if (event.kind == PointerEventKind::Press) {
        Press(event);
        return lastPressHit_.Get() != nullptr;
    }
    auto it = pointers_.find(event.fingerId);
    // A finger whose press hit no widget has no record, so its moves and release stop here.
    if (it == pointers_.end()) return false;
    if (event.kind == PointerEventKind::Move) {
        Move(it->second, event);
    } else {
        // The state is copied and its record erased before any handler runs, so a handler that
        // causes changes to pointers_ cannot invalidate it.
        PointerState state = it->second;
        pointers_.erase(it);
        Release(state, event);
    }
    // Moves and releases report false even for a tracked finger; only a press can return true.
    return false;
}

void EventSystem::Press(const PointerEvent& event) {
    GameObject* hit = Raycast(event.position);
    lastPressHit_ = hit;
    if (hit == nullptr) {
        // Drops a record left by an earlier press of the same finger, which later moves would
        // otherwise continue.
        pointers_.erase(event.fingerId);
        return;
    }
    PointerState& state = pointers_[event.fingerId];
    state = PointerState{};
    state.data.pointerId = event.fingerId;
    state.data.position = event.position;
    state.data.pressPosition = event.position;
    // The two searches are independent: for a button inside a scrolling parent, the press goes to
    // the button and the drag to the parent. Either may find nothing.
    state.pressHandler = NearestWith<PointerHandler>(hit);
    state.dragHandler = NearestWith<DragHandler>(hit);
    const PointerEventData data = state.data;
    Deliver<PointerHandler>(state.pressHandler.Get(), [&](PointerHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(PointerState& state, const PointerEvent& event) {
    // The delta must be taken before the position is overwritten, or it would be zero.
    state.data.delta = event.position - state.data.position;
    state.data.position = event.position;
    const PointerEventData data = state.data;
    // Distance counts from the press, not the last step, so slow movement adds up: ten 1-pixel
    // steps in one direction reach the threshold of 10 and start the drag.
    if (!state.dragging && state.dragHandler &&
        glm::length(event.position - state.data.pressPosition) >= kDragThreshold) {
        state.dragging = true;
        // An object that handles both keeps its press while dragging and gets its pointer-up on
        // release.
        if (state.pressHandler.Get() != state.dragHandler.Get()) {
            // The drag takes the press over: the pressed button lets go and will not click.
            Deliver<PointerHandler>(state.pressHandler.Get(),
                                    [&](PointerHandler& h) { h.OnPointerUp(data); });
            state.eligibleForClick = false;
            state.pressHandler.Reset();
        }
        Deliver<DragHandler>(state.dragHandler.Get(), [&](DragHandler& h) { h.OnBeginDrag(data); });
    }
    // The move that begins a drag also delivers the first OnDrag, with the same data.
    if (state.dragging)
        Deliver<DragHandler>(state.dragHandler.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerState& state, const PointerEvent& event) {
    // A release elsewhere than the last report moved there first: the drag ends where the finger left.
    if (event.position != state.data.position) Move(state, event);
    // The positions are equal by now, so the release carries a zero delta.
    state.data.delta = event.position - state.data.position;
    state.data.position = event.position;
    const PointerEventData data = state.data;
    Deliver<PointerHandler>(state.pressHandler.Get(), [&](PointerHandler& h) { h.OnPointerUp(data); });
    GameObject* pressed = state.pressHandler.Get();  // read again: the handler may have destroyed it
    // The release is resolved to its nearest pointer handler, so letting go over a child without a
    // handler of its own still clicks the pressed widget.
    if (pressed != nullptr && state.eligibleForClick &&
        NearestWith<PointerHandler>(Raycast(event.position)) == pressed) {
        if (Deliver<PointerHandler>(pressed, [&](PointerHandler& h) { h.OnPointerClick(data); })) {
            lastClickTarget_ = pressed;
        }
    }
    // The end of the drag comes last, after the pointer-up and a possible click.
    if (state.dragging)
        Deliver<DragHandler>(state.dragHandler.Get(), [&](DragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace fw
