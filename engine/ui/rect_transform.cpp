/*
 * Resolves anchored rectangles into the local positions that the base transform works with. A
 * change of anchors or pivot goes through Reanchor, which carries the anchored position over to
 * the new reference point and then descends into the children, while a change of size only has to
 * reach the children. anchoredPosition() is the difference between localPosition_ and
 * anchorReference_, so code that replaces the reference must decide which of the two stays fixed.
 * Rectangles are not stored: rect() works them out from the parent's rectangle on each call.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"

namespace fw {

RectTransform::RectTransform() = default;

glm::vec2 RectTransform::anchoredPosition() const { return glm::vec2(localPosition_) - anchorReference_; }

void RectTransform::SetAnchorMin(const glm::vec2& value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(const glm::vec2& value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Reanchor();
}

void RectTransform::SetPivot(const glm::vec2& value) {
    pivot_ = value;
    Reanchor();
}

void RectTransform::SetSizeDelta(const glm::vec2& value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    // This transform's own reference point depends on its parent's rectangle and not on
    // sizeDelta_, so only the children need to be placed again.
    ReanchorChildren();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& value) {
    const glm::vec2 local = anchorReference_ + value;
    SetLocalPosition({local.x, local.y, localPosition_.z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const UiRect parent = ParentRect();
    glm::vec2 delta = sizeDelta_;
    const float parentSize = axis == 0 ? parent.width : parent.height;
    // Solves the size formula of rect() for sizeDelta: in a parent 400 wide with anchors 0.25 and
    // 0.75, a size of 300 needs 300 - 200 = 100.
    delta[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
    SetSizeDelta(delta);
}

UiRect RectTransform::ParentRect() const {
    const auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : UiRect{};
}

UiRect RectTransform::rect() const {
    const UiRect parent = ParentRect();
    const glm::vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The pivot is the local origin, so a width of 200 with pivot x 0.25 starts at x = -50.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const UiRect parent = ParentRect();
    // The parent's rectangle is measured from its own pivot: for a parent 400 wide with a centred
    // pivot, anchor x 0 lies at -200, not at 0.
    const glm::vec2 anchorAreaMin = parent.min() + parent.size() * anchorMin_;
    const glm::vec2 anchorAreaSize = parent.size() * (anchorMax_ - anchorMin_);
    return anchorAreaMin + anchorAreaSize * pivot_;
}

void RectTransform::Reanchor() {
    const glm::vec2 reference = AnchorReference();
    // Must be read before anchorReference_ is replaced, because it is measured from the old
    // reference. If the reference moves from -200 to 200, a local x of -190 is anchored at 10 and
    // becomes 210.
    const glm::vec2 anchored = anchoredPosition();
    anchorReference_ = reference;
    localPosition_.x = reference.x + anchored.x;
    localPosition_.y = reference.y + anchored.y;
    InvalidateWorld();
    ReanchorChildren();
}

void RectTransform::ReanchorChildren() {
    if (gameObject() == nullptr) return;
    for (const auto& child : gameObject()->children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Reanchor();
    }
}

void RectTransform::OnParentChanged() {
    // The base class has already kept the world or the local position; measure it from the new anchors.
    anchorReference_ = AnchorReference();
    ReanchorChildren();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const UiRect r = rect();
    const glm::mat4& m = localToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

glm::vec4 RectTransform::screenRect() const {
    const auto corners = GetWorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    const float screenHeight = static_cast<float>(Screen::height());
    // Flips y, because world y grows upwards: on a screen 1080 high, a top corner at y = 1000
    // gives a rectangle starting at 80.
    return {low.x, screenHeight - high.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& screen) const {
    const glm::vec4 world(screen.x, static_cast<float>(Screen::height()) - screen.y, 0.0f, 1.0f);
    return glm::vec2(glm::inverse(localToWorldMatrix()) * world);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
    return rect().Contains(ScreenToLocal(screen));
}

void RectTransform::SetScreenPlacement(const glm::mat4& world) {
    screenPlaced_ = true;
    screenPlacement_ = world;
    InvalidateWorld();
    ReanchorChildren();
}

glm::mat4 RectTransform::LocalMatrix() const {
    if (!screenPlaced_) return Transform::LocalMatrix();
    const Transform* p = parent();
    // Cancels the parent's matrix, so that the parent's matrix times this one gives back
    // screenPlacement_. The local position has no part in the result.
    return p ? glm::inverse(p->localToWorldMatrix()) * screenPlacement_ : screenPlacement_;
}

}  // namespace fw
