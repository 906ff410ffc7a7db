/*
 * Builds a rectangle as four corners at half the size, so a size of 2 by 1 spans -1..1 and
 * -0.5..0.5 around the offset.
 */
#include "engine/physics/box_collider2d.h"

namespace fw {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    size_ = size;
    RebuildShapes();
}

void BoxCollider2D::AddShapes(const ShapeFrame& frame) {
    const glm::vec2 h = size_ * 0.5f;
    AddPolygon({frame.Point({-h.x, -h.y}), frame.Point({h.x, -h.y}), frame.Point({h.x, h.y}),
                frame.Point({-h.x, h.y})});
}

}  // namespace fw
