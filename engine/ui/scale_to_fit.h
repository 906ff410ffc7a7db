#pragma once
#include <glm/glm.hpp>

#include "engine/object/behaviour.h"

namespace fw {

/// Shrinks its interface object uniformly so that its rectangle, plus `margin` canvas units on every side,
/// fits inside its parent's rectangle; it is never enlarged. The layout under it stays as designed, only
/// smaller on a screen too narrow (or too short) for it. The scale follows the parent's size every frame,
/// so a resized window is fitted again. Needs a RectTransform under a RectTransform.
class ScaleToFit : public Behaviour {
  public:
    float margin = 0.0f;

    /// The scale that fits `size` (plus the margin) into `room`: at most 1, and 1 for an empty size.
    static float FitScale(const glm::vec2& size, const glm::vec2& room, float margin);
    /// Applies the scale for the parent's current size.
    void Fit();

    std::string TypeName() const override { return "ScaleToFit"; }
    void Inspect(InspectWriter& out) const override;

  protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace fw
