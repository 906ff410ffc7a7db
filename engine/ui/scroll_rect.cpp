/*
 * Moves a content rectangle within a viewport by dragging, gliding or a normalized position. The
 * drag handlers and the glide in LateUpdate both go through MoveContent, which applies the axis
 * switches and the clamping. Bounds and pointer positions are taken in the local units of the
 * content's parent, so their differences can be added to the anchored position directly. OnDrag
 * estimates velocity_ and LateUpdate spends it after the release; dragging_ keeps the glide still
 * during a drag.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"

namespace fw {
namespace {

/// Below this glide speed (units per second) the content stops.
constexpr float kStopSpeed = 1.0f;
/// How fast the measured drag speed follows the pointer (per second).
constexpr float kVelocityFollow = 10.0f;

/// The rectangle of `rt` in the local units of `space` (axis-aligned around its corners).
UiRect RectIn(const RectTransform& rt, const Transform& space) {
    const auto corners = rt.GetWorldCorners();
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p(space.InverseTransformPoint(corner));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Uses the content and its parent without a check, as ViewBounds does, so callers must have tested
// both.
UiRect ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.Get();
    return RectIn(*c, *c->parent());
}

UiRect ScrollRect::ViewBounds() const {
    const RectTransform* c = content_.Get();
    return RectIn(*viewport(), *c->parent());
}

glm::vec2 ScrollRect::ClampOffset() const {
    const UiRect content = ContentBounds();
    const UiRect view = ViewBounds();
    glm::vec2 offset(0.0f);
    if (content.width <= view.width) {
        // Content that fits is held at the left edge of the view, and on the y axis at the top
        // edge, instead of being left to float.
        offset.x = view.x - content.x;
    } else {
        // The bounds are the moves that align the right edges and the left edges; wider content
        // keeps them in order. With the view at 0..100 and content at 20..320 they are -220 and
        // -20, so the offset is -20 and the gap on the left closes.
        offset.x = std::clamp(0.0f, view.max().x - content.max().x, view.x - content.x);
    }
    if (content.height <= view.height) {
        offset.y = view.max().y - content.max().y;
    } else {
        offset.y = std::clamp(0.0f, view.max().y - content.max().y, view.y - content.y);
    }
    return offset;
}

void ScrollRect::MoveContent(glm::vec2 delta) {
    RectTransform* c = content_.Get();
    if (c == nullptr || c->parent() == nullptr) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    // The move is made first and corrected afterwards, because ClampOffset measures the content
    // where it actually stands.
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    if (movementType == MovementType::Clamped) {
        glm::vec2 offset = ClampOffset();
        if (!horizontal) offset.x = 0.0f;
        if (!vertical) offset.y = 0.0f;
        if (offset != glm::vec2(0.0f)) {
            c->SetAnchoredPosition(c->anchoredPosition() + offset);
            // Only the axis that met an edge loses its speed, so a diagonal glide carries on along
            // the other.
            if (offset.x != 0.0f) velocity_.x = 0.0f;
            if (offset.y != 0.0f) velocity_.y = 0.0f;
        }
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* c = content_.Get();
    if (c == nullptr || c->parent() == nullptr) return;
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    if (auto* parent = dynamic_cast<RectTransform*>(c->parent()))
        lastPointerLocal_ = parent->ScreenToLocal(data.position);
    onBeginDrag_.Invoke(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content_.Get();
    auto* parent = c ? dynamic_cast<RectTransform*>(c->parent()) : nullptr;
    if (!dragging_ || parent == nullptr) return;
    // Measured in the parent and not in the content, whose own movement would otherwise change the
    // reading.
    const glm::vec2 pointer = parent->ScreenToLocal(data.position);
    const glm::vec2 delta = pointer - lastPointerLocal_;
    lastPointerLocal_ = pointer;
    MoveContent(delta);
    const float dt = Time::unscaledDeltaTime();
    // Moves the estimate part of the way to the current speed, which evens out jerky input. From
    // rest, 10 units in 0.02 s is 500 per second with a factor of 0.2, so velocity_ becomes 100.
    // The cap at 1 prevents overshoot in frames longer than 0.1 s.
    if (dt > 0.0f) velocity_ = velocity_ + (delta / dt - velocity_) * std::min(dt * kVelocityFollow, 1.0f);
    onDrag_.Invoke(data);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia) velocity_ = glm::vec2(0.0f);
    onEndDrag_.Invoke(data);
}

void ScrollRect::LateUpdate() {
    if (dragging_ || content_.Get() == nullptr) return;
    // The decay below only multiplies the speed and would hardly ever bring it to zero, so a slow
    // glide is ended here.
    if (glm::length(velocity_) < kStopSpeed) {
        velocity_ = glm::vec2(0.0f);
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    MoveContent(velocity_ * dt);
    // decelerationRate is the share of speed left after one second, whatever the frame rate: at
    // 0.25, half a second leaves half the speed.
    velocity_ *= std::pow(decelerationRate, dt);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    if (content_.Get() == nullptr || content_->parent() == nullptr) return glm::vec2(0.0f);
    const UiRect content = ContentBounds();
    const UiRect view = ViewBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // The length of content that does not fit. For content of 300 in a view of 100 it is 200,
        // and content starting 50 before the view's minimum edge gives 0.25. An axis without such
        // room reports 0.
        const float room = content.size()[axis] - view.size()[axis];
        if (room > 0.0f)
            result[axis] = std::clamp((view.min()[axis] - content.min()[axis]) / room, 0.0f, 1.0f);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    RectTransform* c = content_.Get();
    if (c == nullptr || c->parent() == nullptr) return;
    const UiRect content = ContentBounds();
    const UiRect view = ViewBounds();
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.size()[axis] - view.size()[axis];
        if (room <= 0.0f) continue;
        // The inverse of normalizedPosition(): 0.25 with a room of 200 puts the content's minimum
        // edge 50 before the view's.
        const float wantedMin = view.min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
        delta[axis] = wantedMin - content.min()[axis];
    }
    // Ends a running glide, which would otherwise carry the content away from the requested
    // position.
    velocity_ = glm::vec2(0.0f);
    // Set directly and not through MoveContent, so the horizontal and vertical switches do not
    // limit this call.
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

}  // namespace fw
