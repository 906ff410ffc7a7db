#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace fw {

/// A pressable widget: a press and a release over it (with no drag in between) call the click listeners,
/// when it is interactable.
class Button : public Selectable {
  public:
    UiEvent<>& onClick() { return onClick_; }

    void OnPointerClick(const PointerEventData& data) override;

    std::string TypeName() const override { return "Button"; }

  private:
    UiEvent<> onClick_;
};

}  // namespace fw
