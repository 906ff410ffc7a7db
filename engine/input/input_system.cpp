/*
 * Carries each queued pointer event through three stages: into Input, to the layers, then to the
 * world object concerned. One event finishes all stages before the next is applied, so handlers
 * see Input as it stood at their event. A press picks the object kept in worldPress_, and later
 * moves and the release go to it wherever the pointer is by then.
 */
#include "engine/input/input_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/input/world_pointer_picker.h"
#include "engine/object/behaviour.h"

namespace fw {
namespace {

template <class Message>
void SendToBehaviours(GameObject& target, Message message) {
    // Handlers may destroy things; hold every receiver by Ref and check before each call.
    std::vector<Ref<Behaviour>> receivers;
    // Collecting first keeps handlers from changing the component list under the loop; target
    // itself is not touched once messages start.
    for (const auto& component : target.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) receivers.emplace_back(behaviour);
    }
    for (const auto& receiver : receivers) {
        if (Behaviour* b = receiver.Get(); b != nullptr && b->isActiveAndEnabled()) message(*b);
    }
}

}  // namespace

// Input's state is static and would otherwise carry over from an earlier InputSystem.
InputSystem::InputSystem() : worldPicker_(&WorldPointerPicker::Pick) { Input::Reset(); }
InputSystem::~InputSystem() = default;

void InputSystem::AddLayer(PointerLayer* layer) {
    // A layer listed twice would be offered the same event twice.
    if (layer != nullptr && std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) {
        layers_.push_back(layer);
    }
}

void InputSystem::RemoveLayer(PointerLayer* layer) {
    layers_.erase(std::remove(layers_.begin(), layers_.end(), layer), layers_.end());
}

void InputSystem::ProcessInput() {
    Input::BeginFrame();
    for (const PointerEvent& event : Input::TakeQueued()) {
        Input::Apply(event);
        RouteToWorld(event, OfferToLayers(event));
    }
}

bool InputSystem::OfferToLayers(const PointerEvent& event) {
    bool taken = false;
    // A copy: a handler may add or remove layers.
    const std::vector<PointerLayer*> layers = layers_;
    for (PointerLayer* layer : layers) {
        // A handler may have removed this layer, so its pointer is compared but not followed until
        // it is found. Layers added meanwhile wait for the next event.
        if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) continue;
        // Only a press can be taken. Moves and releases go to all layers whatever they return, so
        // a layer can finish a gesture outside its bounds.
        if (layer->HandlePointer(event) && event.kind == PointerEventKind::Press) {
            taken = true;
            break;
        }
    }
    return taken;
}

void InputSystem::RouteToWorld(const PointerEvent& event, bool takenByLayer) {
    if (event.fingerId != 0) return;  // world handlers follow the mouse, i.e. the primary pointer
    switch (event.kind) {
        case PointerEventKind::Press:
            // A press taken by a layer clears the old target, so the moves and release after it
            // reach no world object.
            worldPress_ = takenByLayer || !worldPicker_ ? nullptr : worldPicker_(event.position);
            if (GameObject* target = worldPress_.Get())
                SendToBehaviours(*target, [](Behaviour& b) { b.OnMouseDown(); });
            break;
        case PointerEventKind::Move:
            if (GameObject* target = worldPress_.Get())
                SendToBehaviours(*target, [](Behaviour& b) { b.OnMouseDrag(); });
            break;
        case PointerEventKind::Release:
            if (GameObject* target = worldPress_.Get())
                SendToBehaviours(*target, [](Behaviour& b) { b.OnMouseUp(); });
            worldPress_.Reset();
            break;
    }
}

}  // namespace fw
