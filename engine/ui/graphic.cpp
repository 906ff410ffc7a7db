/*
 * Gives drawable widgets their common hit test, drawing colour and mapping from local units to
 * screen pixels.
 */
#include "engine/ui/graphic.h"

#include "engine/app/screen.h"
#include "engine/ui/rect_transform.h"

namespace fw {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Graphic::HitTest(const glm::vec2& screen) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsScreenPoint(screen);
}

glm::mat3 Graphic::LocalToScreen() const {
    // Keeps the x and y axes and the translation and drops depth; the translation moves to the
    // third column of a 2D affine matrix.
    const glm::mat4& m = transform()->localToWorldMatrix();
    const glm::mat3 world(glm::vec3(m[0].x, m[0].y, 0.0f), glm::vec3(m[1].x, m[1].y, 0.0f),
                          glm::vec3(m[3].x, m[3].y, 1.0f));
    // Canvas world space is screen pixels with y up; the screen counts y down from the top.
    const glm::mat3 flip(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0),
                         glm::vec3(0, static_cast<float>(Screen::height()), 1));
    // The flip applies last: on a screen 1280 pixels high, world y 1000 becomes 280.
    return flip * world;
}

Color Graphic::DrawColor(float alpha) const {
    // Works on a copy, so the group alpha does not build up in color_ from draw to draw.
    Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

void Graphic::Inspect(InspectWriter& out) const {
    out.Field("alpha", color_.a);
    out.Field("raycastTarget", raycastTarget_);
}

}  // namespace fw
