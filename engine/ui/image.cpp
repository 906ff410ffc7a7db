#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/triangle_mesh.h"
#include "engine/ui/rect_transform.h"

namespace fw {
namespace {

/// Canvas units per world unit of a sprite: the conventional 100 reference pixels per unit.
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

glm::vec2 Rotate90Clockwise(const glm::vec2& v, int quarters) {
    glm::vec2 r = v;
    for (int i = 0; i < quarters; ++i) r = {r.y, -r.x};
    return r;
}

/// The drawing helper fills from the left, the bottom or 12 o'clock. Other origins are the same shape
/// turned or mirrored inside the rectangle, with texture coordinates recomputed so the picture itself
/// stays put: `place` maps a point of the unit rectangle to where it goes.
template <class Place>
void MoveFillInRectangle(TriangleMesh& mesh, size_t firstVertex, const UiRect& rect, const Sprite* sprite,
                         Place place) {
    glm::vec2 uvOrigin(0.0f), uvSize(1.0f);
    if (sprite != nullptr && sprite->texture != nullptr) {
        const glm::vec2 textureSize(sprite->texture->width(), sprite->texture->height());
        uvOrigin = glm::vec2(sprite->region.x, sprite->region.y) / textureSize;
        uvSize = glm::vec2(sprite->region.z, sprite->region.w) / textureSize;
    }
    for (size_t i = firstVertex; i < mesh.vertices.size(); ++i) {
        Vertex& v = mesh.vertices[i];
        const glm::vec2 unit = place((v.position - rect.min()) / rect.size());
        v.position = rect.min() + unit * rect.size();
        v.uv = uvOrigin + glm::vec2(unit.x, 1.0f - unit.y) * uvSize;
    }
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || sprite_ == nullptr) return;
    const glm::vec2 size = sprite_->worldSize() * kCanvasUnitsPerWorldUnit;
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

void Image::BuildMesh(TriangleMesh& mesh, float alpha) const {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    UiRect rect = rt->rect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    if (preserveAspect_ && type_ != Type::Sliced && sprite_ != nullptr && sprite_->region.w > 0) {
        const float spriteAspect =
            static_cast<float>(sprite_->region.z) / static_cast<float>(sprite_->region.w);
        const glm::vec2 fitted = rect.width / rect.height > spriteAspect
                                     ? glm::vec2(rect.height * spriteAspect, rect.height)
                                     : glm::vec2(rect.width, rect.width / spriteAspect);
        const glm::vec2 centre = rect.center();
        rect = {centre.x - fitted.x * 0.5f, centre.y - fitted.y * 0.5f, fitted.x, fitted.y};
    }

    SpriteDrawing::Options options;
    options.mode = type_;
    options.color = DrawColor(alpha);
    options.borderScale = sprite_ ? kCanvasUnitsPerWorldUnit / sprite_->pixelsPerUnit : 1.0f;
    options.fillMethod = fillMethod_;
    options.fillAmount = fillAmount_;
    options.fillClockwise = fillClockwise_;

    // Built in local units first (identity transform), so fills from other origins can be turned inside
    // the rectangle before going to the screen.
    const size_t first = mesh.vertices.size();
    SpriteDrawing::Append(mesh, sprite_.get(), {rect.x, rect.y, rect.width, rect.height}, glm::mat3(1.0f),
                          options);
    if (type_ == Type::Filled) {
        const Sprite* sprite = sprite_.get();
        if (fillMethod_ == FillMethod::Horizontal && fillOrigin_ == 1) {
            MoveFillInRectangle(mesh, first, rect, sprite,
                                [](glm::vec2 p) { return glm::vec2(1.0f - p.x, p.y); });
        } else if (fillMethod_ == FillMethod::Vertical && fillOrigin_ == 1) {
            MoveFillInRectangle(mesh, first, rect, sprite,
                                [](glm::vec2 p) { return glm::vec2(p.x, 1.0f - p.y); });
        } else if (fillMethod_ == FillMethod::Radial360 && fillOrigin_ != 2) {
            const int quarters = ((2 - fillOrigin_) % 4 + 4) % 4;  // from 12 o'clock, clockwise
            MoveFillInRectangle(mesh, first, rect, sprite, [quarters](glm::vec2 p) {
                return glm::vec2(0.5f) + Rotate90Clockwise(p - glm::vec2(0.5f), quarters);
            });
        }
    }
    const glm::mat3 toScreen = LocalToScreen();
    for (size_t i = first; i < mesh.vertices.size(); ++i) {
        Vertex& v = mesh.vertices[i];
        v.position = glm::vec2(toScreen * glm::vec3(v.position, 1.0f));
    }
}

void Image::Draw(Renderer& renderer, float alpha) const {
    static TriangleMesh mesh;  // main thread only; reused to draw without allocating
    mesh.Clear();
    BuildMesh(mesh, alpha);
    mesh.Draw(renderer, sprite_ ? sprite_->texture.get() : nullptr);
}

void Image::Inspect(InspectWriter& out) const {
    Graphic::Inspect(out);
    out.Field("sprite", sprite_ ? sprite_->name : std::string());
    out.Field("fill", fillAmount_);
}

}  // namespace fw
