/*
 * Builds one circle at the offset, so radius 0.5 under scale (2, 3) becomes 1.5.
 */
#include "engine/physics/circle_collider2d.h"

namespace fw {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    RebuildShapes();
}

void CircleCollider2D::AddShapes(const ShapeFrame& frame) {
    AddCircle(frame.Point(glm::vec2(0.0f)), radius_ * frame.radiusScale());
}

}  // namespace fw
