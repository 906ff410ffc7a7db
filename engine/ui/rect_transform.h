#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/object/transform.h"
#include "engine/ui/ui_rect.h"

namespace fw {

/// The transform of an interface object: a rectangle placed by anchors inside its parent's rectangle.
///
/// The anchors (0..1 of the parent's rectangle, min and max) give a reference area; the size is that area
/// plus sizeDelta, and the pivot (0..1 of this rectangle) sits at the anchors' reference point plus
/// anchoredPosition. With anchorMin == anchorMax the size is sizeDelta; with anchors (0,0)-(1,1) and
/// sizeDelta 0 it fills the parent. All values are in canvas units, y up.
///
/// The local position stays the truth (so moves and tweens of the local position work as on any
/// transform); anchoredPosition is the local position measured from the anchors' reference point. When the
/// parent's rectangle changes size, children keep their anchored positions and stretched children resize.
/// Under a parent that is not a RectTransform the reference area is empty, at the parent's origin.
class RectTransform : public Transform {
  public:
    RectTransform();

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;
    void SetAnchorMin(const glm::vec2& value);
    void SetAnchorMax(const glm::vec2& value);
    /// Both anchors at once.
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    /// Moves the pivot; the anchored position is kept, so the rectangle moves around it.
    void SetPivot(const glm::vec2& value);
    void SetSizeDelta(const glm::vec2& value);
    void SetAnchoredPosition(const glm::vec2& value);
    /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);

    /// This rectangle in local units, around the pivot.
    UiRect rect() const;
    /// The four corners in world space (screen pixels with y up under a canvas): bottom-left, top-left,
    /// top-right, bottom-right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    /// The screen rectangle (x, y, w, h) in pixels, origin top-left, around the corners.
    glm::vec4 screenRect() const;
    /// Whether a screen pixel (origin top-left) lies inside the rectangle (rotation and scale included).
    bool ContainsScreenPoint(const glm::vec2& screen) const;
    /// A screen pixel (origin top-left) in this rectangle's local units.
    glm::vec2 ScreenToLocal(const glm::vec2& screen) const;

    /// Makes this transform's world placement the given matrix whatever its parent (a root canvas, which
    /// is laid over the screen). Not for general use.
    void SetScreenPlacement(const glm::mat4& world);

  protected:
    glm::mat4 LocalMatrix() const override;
    void OnParentChanged() override;

  private:
    /// The parent's rectangle, or an empty one at its origin.
    UiRect ParentRect() const;
    /// Where the pivot sits with a zero anchored position, in the parent's local units.
    glm::vec2 AnchorReference() const;
    /// Re-places this transform after its anchors, pivot or its parent's size changed, keeping the
    /// anchored position, then does the same for the children.
    void Reanchor();
    void ReanchorChildren();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchorReference_{0.0f};  // the reference point that localPosition_ is currently measured from
    bool screenPlaced_ = false;
    glm::mat4 screenPlacement_{1.0f};
};

}  // namespace fw
