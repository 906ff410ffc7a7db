/*
 * Holds the pointer, touch and back key state in one static State, with a queue between an event's
 * arrival and its effect. QueuePointer only appends; later BeginFrame ages the state, TakeQueued
 * empties the queue and Apply folds the events in one at a time. BeginFrame has to come first,
 * since it would wipe the presses and releases that Apply has just set.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace fw {
namespace {

struct State {
    std::vector<PointerEvent> queue;
    std::vector<Touch> touches;  // real fingers, in the order they went down
    int extraFingers = 0;
    glm::vec2 mousePosition{0.0f};
    bool mouseHeld = false;
    bool mouseDown = false;
    bool mouseUp = false;
    bool backQueued = false;
    bool backDown = false;
};

State& state() {
    static State s;
    return s;
}

// The pointer leads into the touches vector, so it is good only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    for (Touch& t : state().touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

}  // namespace

void Input::QueuePointer(PointerEventKind kind, float x, float y, int fingerId) {
    state().queue.push_back({kind, {x, y}, fingerId});
}

void Input::SetExtraFingers(int count) { state().extraFingers = std::max(count, 0); }
int Input::extraFingers() { return state().extraFingers; }

glm::vec2 Input::mousePosition() { return state().mousePosition; }
bool Input::GetMouseButton(int button) { return button == 0 && state().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && state().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && state().mouseUp; }

void Input::QueueBackButton() { state().backQueued = true; }
bool Input::GetBackButtonDown() { return state().backDown; }

int Input::touchCount() { return static_cast<int>(state().touches.size()) + state().extraFingers; }

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= touchCount()) return {};
    if (index < static_cast<int>(touches.size())) return touches[static_cast<size_t>(index)];
    // Extra fingers take ids after any a real finger could plausibly use.
    return {100 + index, kExtraFingerPosition, TouchPhase::Stationary};
}

// Events and a back press still waiting in the queue are dropped too.
void Input::Reset() { state() = State{}; }

void Input::BeginFrame() {
    State& s = state();
    s.mouseDown = false;
    s.mouseUp = false;
    // A press queued during one frame reads as down for the next frame only; several presses
    // queued before this call merge into one.
    s.backDown = s.backQueued;
    s.backQueued = false;
    // A released touch was kept through its last frame so that GetTouch could report Ended; now it
    // goes.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (Touch& t : s.touches) t.phase = TouchPhase::Stationary;
}

std::vector<PointerEvent> Input::TakeQueued() {
    std::vector<PointerEvent> events;
    // The swap leaves the queue empty, so events queued while this batch is handled wait for the
    // next call.
    events.swap(state().queue);
    return events;
}

void Input::Apply(const PointerEvent& event) {
    State& s = state();
    // Press and release in one batch leave mouseDown and mouseUp both true and mouseHeld false, so
    // a quick tap is not lost.
    if (event.fingerId == 0) {
        s.mousePosition = event.position;
        if (event.kind == PointerEventKind::Press) {
            s.mouseHeld = true;
            s.mouseDown = true;
        } else if (event.kind == PointerEventKind::Release && s.mouseHeld) {
            // Reached only while the button is held, so a stray release moves the pointer but
            // reports no button up.
            s.mouseHeld = false;
            s.mouseUp = true;
        }
    }
    Touch* touch = FindTouch(event.fingerId);
    switch (event.kind) {
        case PointerEventKind::Press:
            if (touch == nullptr) {
                s.touches.push_back({event.fingerId, event.position, TouchPhase::Began});
            } else {  // a press without a release in between: the finger went down again
                touch->position = event.position;
                // This also revives a touch released earlier in the same frame, which the next
                // BeginFrame would otherwise erase.
                touch->phase = TouchPhase::Began;
            }
            break;
        case PointerEventKind::Move:
            if (touch != nullptr) {
                touch->position = event.position;
                // Began outlasts a move in the same frame, so readers still see the finger arrive.
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            }
            break;
        case PointerEventKind::Release:
            if (touch != nullptr) {
                touch->position = event.position;
                touch->phase = TouchPhase::Ended;
            }
            break;
    }
}

}  // namespace fw
