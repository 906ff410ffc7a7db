#pragma once
#include <glm/glm.hpp>

#include "engine/render/bounds.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/render/world_drawable.h"

namespace fw {

/// Draws a sprite at its object's transform, placed by the sprite's pivot, one world unit per
/// pixelsPerUnit sprite pixels. Draws nothing without a sprite.
class SpriteRenderer : public WorldDrawable {
  public:
    enum class DrawMode {
        Simple,  ///< the sprite at its own size
        Sliced,  ///< nine-sliced to size() (the sprite's borders keep their size)
    };

    const SpritePtr& sprite() const { return sprite_; }
    /// On a shown renderer, a picture released for room is read before the frame's draw.
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        if (isActiveAndEnabled()) PrepareTextures();
    }
    /// Tint multiplied into the sprite's pixels; alpha fades it.
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// Mirrors the picture about the object's origin (the sprite's pivot).
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    DrawMode drawMode() const { return drawMode_; }
    /// Switching to Sliced with no size set yet starts from the sprite's own size.
    void SetDrawMode(DrawMode mode);
    /// The drawn size in local units: the set size when sliced, else the sprite's size (zero without one).
    glm::vec2 size() const;
    /// Negative components are taken as 0.
    void SetSize(const glm::vec2& size);

    /// The world box around the drawn picture (empty at the object's position without a sprite).
    Bounds bounds() const;

    void Draw(Renderer& renderer, const glm::mat3& worldToScreen) override;
    void Inspect(InspectWriter& writer) const override;

  protected:
    void PrepareTextures() override {
        if (sprite_) sprite_->texture.PrepareToDraw();
    }

  private:
    /// The picture's rectangle around the pivot in local units: x, y of the bottom-left corner, w, h.
    glm::vec4 localRect() const;

    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    glm::vec2 size_{0.0f};
};

}  // namespace fw
