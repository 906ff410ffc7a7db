#pragma once
#include "engine/object/component.h"

namespace fw {

class GameObject;

/// A transparency group: its alpha multiplies the drawing of everything below it (nested groups
/// multiply), and it can make its subtree non-interactable or let pointers pass through it.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    /// When false, pointers go through the subtree to whatever lies below.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    /// False when an enabled group on `object` or an ancestor is not interactable.
    static bool InteractableOf(const GameObject& object);

    std::string TypeName() const override { return "CanvasGroup"; }
    void Inspect(InspectWriter& out) const override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace fw
