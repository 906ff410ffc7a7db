#pragma once
#include "engine/object/behaviour.h"
#include "engine/object/ref.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace fw {

/// A scroll view: dragging moves the content rectangle inside the viewport (this object's rectangle
/// unless one is set; give it a RectMask2D to clip), along the allowed axes, and it keeps gliding after
/// the release, slowing down. Begin, drag and end events go to the listeners here (a pager hooks them)
/// and, as for any drag, to every other drag handler on this object.
///
/// Clamped movement keeps the content covering the viewport (content smaller than the viewport sits at
/// its top-left); unrestricted movement lets the content go anywhere (a pager clamps it itself). The
/// glide runs on unscaled time, so a view scrolls while the game is paused.
class ScrollRect : public Behaviour, public DragHandler {
  public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = true;
    /// Share of the glide speed kept after one second.
    float decelerationRate = 0.135f;

    /// Content units per second along x and y.
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    /// 0..1 per axis: x 0 shows the content's left edge, y 0 its bottom edge. 0 on an axis where the
    /// content is no larger than the viewport.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& position);

    UiEvent<const PointerEventData&>& onBeginDrag() { return onBeginDrag_; }
    UiEvent<const PointerEventData&>& onDrag() { return onDrag_; }
    UiEvent<const PointerEventData&>& onEndDrag() { return onEndDrag_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    std::string TypeName() const override { return "ScrollRect"; }

  protected:
    void LateUpdate() override;

  private:
    /// The content's and the viewport's rectangles in the content parent's local units.
    UiRect ContentBounds() const;
    UiRect ViewBounds() const;
    /// Moves the content by `delta` in its parent's units along the allowed axes, clamped if asked.
    void MoveContent(glm::vec2 delta);
    glm::vec2 ClampOffset() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    glm::vec2 velocity_{0.0f};
    glm::vec2 lastPointerLocal_{0.0f};
    bool dragging_ = false;
    UiEvent<const PointerEventData&> onBeginDrag_;
    UiEvent<const PointerEventData&> onDrag_;
    UiEvent<const PointerEventData&> onEndDrag_;
};

}  // namespace fw
