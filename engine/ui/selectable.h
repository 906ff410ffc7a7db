#pragma once
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/render/color.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace fw {

/// Base of the widgets a player presses (buttons, sliders): the interactable flag, and a colour tint
/// on a target graphic while pressed or disabled. A widget is interactable when its own flag is set and
/// no transparency group above it says otherwise.
class Selectable : public Behaviour, public PointerHandler {
  public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// Interactable, active and enabled, and no group above forbids it.
    bool IsInteractable() const;

    /// The graphic that shows the tint (set by the scene; defaults to a graphic on this object).
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);

    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    bool AcceptsPointer() const override { return IsInteractable(); }

    void Inspect(InspectWriter& out) const override;

  protected:
    void Awake() override;
    void OnDisable() override;
    /// The tint follows the state every frame (a group may have changed).
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();

  private:
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace fw
