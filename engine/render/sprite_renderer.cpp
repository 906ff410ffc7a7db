/*
 * Places a sprite around its pivot and hands it to SpriteDrawing. The size in effect, either the
 * set one or the sprite's own, shapes the local rectangle, and both the world bounds and the
 * drawing start from that rectangle, so a change to it affects the two together.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <array>

#include "engine/object/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_drawing.h"

namespace fw {

void SpriteRenderer::SetDrawMode(DrawMode mode) {
    // Only an exactly zero size is seeded, so a size set earlier survives switching modes; without
    // a sprite it stays zero.
    if (mode == DrawMode::Sliced && size_ == glm::vec2(0.0f) && sprite_ != nullptr)
        size_ = sprite_->worldSize();
    drawMode_ = mode;
}

glm::vec2 SpriteRenderer::size() const {
    if (drawMode_ == DrawMode::Sliced) return size_;
    return sprite_ != nullptr ? sprite_->worldSize() : glm::vec2(0.0f);
}

void SpriteRenderer::SetSize(const glm::vec2& size) { size_ = glm::max(size, glm::vec2(0.0f)); }

glm::vec4 SpriteRenderer::localRect() const {
    if (sprite_ == nullptr) return glm::vec4(0.0f);
    const glm::vec2 extent = size();
    // A pivot of (0.5, 0.5) with an extent of (2, 1) gives (-1, -0.5, 2, 1), so the pivot lands on
    // the local origin.
    return {-sprite_->pivot * extent, extent};
}

Bounds SpriteRenderer::bounds() const {
    const glm::vec4 rect = localRect();
    const glm::mat3 toWorld = LocalToWorld2D();
    const float z = transform()->position().z;
    std::array<glm::vec3, 4> corners;
    const std::array<glm::vec2, 4> local = {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y),
                                            glm::vec2(rect.x, rect.y + rect.w),
                                            glm::vec2(rect.x + rect.z, rect.y + rect.w)};
    // Rotation can make any corner the extreme one, so two opposite corners would not be enough.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = glm::vec3(glm::vec2(toWorld * glm::vec3(local[i], 1)), z);
    return Bounds::Around(corners.begin(), corners.end());
}

void SpriteRenderer::Draw(Renderer& renderer, const glm::mat3& worldToScreen) {
    if (sprite_ == nullptr || color_.a <= 0.0f) return;
    SpriteDrawing::Options options;
    options.mode = drawMode_ == DrawMode::Sliced ? SpriteDrawing::Mode::Sliced : SpriteDrawing::Mode::Simple;
    options.color = color_;
    options.flipX = flipX_;
    options.flipY = flipY_;
    // At 100 pixels per unit this is 0.01, so a 10-pixel border is 0.1 units wide.
    options.borderScale = 1.0f / sprite_->pixelsPerUnit;
    SpriteDrawing::Draw(renderer, sprite_.get(), localRect(), worldToScreen * LocalToWorld2D(), options);
}

void SpriteRenderer::Inspect(InspectWriter& writer) const {
    writer.Field("sprite", sprite_ != nullptr ? sprite_->name : std::string());
    writer.Field("alpha", color_.a);
    writer.Field("flipX", flipX_);
    writer.Field("flipY", flipY_);
    writer.Field("drawMode", drawMode_ == DrawMode::Sliced ? "Sliced" : "Simple");
    WorldDrawable::Inspect(writer);
}

}  // namespace fw
