#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/app/engine_system.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_layer.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace fw {

/// Frame phase 1: applies the queued pointer events to Input, in order, and routes each one, first to the
/// interface layers (the UI event system: the topmost widget takes a press), then to the world: a press
/// that no layer took, by the primary pointer, on a physics collider sends OnMouseDown to the behaviours of
/// the collider's game object; its moves send OnMouseDrag and its release OnMouseUp, wherever the pointer
/// is by then.
class InputSystem : public EngineSystem {
  public:
    /// Starts from a clean Input state.
    InputSystem();
    ~InputSystem() override;

    /// Adds a layer in front of the world; layers see events in the order added. Not owned: the layer
    /// removes itself before it dies.
    void AddLayer(PointerLayer* layer);
    void RemoveLayer(PointerLayer* layer);

    /// Finds the game object whose collider lies under a screen pixel (origin top-left), or null.
    using WorldPicker = std::function<GameObject*(const glm::vec2& screen)>;
    /// Replaces how world presses find their target (by default WorldPointerPicker: physics colliders
    /// through the main camera).
    void SetWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }

    void ProcessInput() override;

    /// The game object that received the primary pointer's current world press, if any.
    GameObject* worldPressTarget() const { return worldPress_.Get(); }

  private:
    bool OfferToLayers(const PointerEvent& event);
    void RouteToWorld(const PointerEvent& event, bool takenByLayer);

    std::vector<PointerLayer*> layers_;
    WorldPicker worldPicker_;
    Ref<GameObject> worldPress_;
};

}  // namespace fw
