#pragma once
#include "engine/render/sprite.h"
#include "engine/render/sprite_drawing.h"
#include "engine/ui/graphic.h"

namespace fw {

class TriangleMesh;

/// A sprite drawn in the object's rectangle: stretched, nine-sliced, or partly filled (a radial fill
/// shows the time left on a clock). With no sprite it is a flat rectangle of its colour.
class Image : public Graphic {
  public:
    using Type = SpriteDrawing::Mode;
    using FillMethod = SpriteDrawing::FillMethod;

    const SpritePtr& sprite() const { return sprite_; }
    /// On a shown image, a picture released for room is read before the frame's draw.
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        if (isActiveAndEnabled()) PrepareSprite();
    }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// Where the fill starts, by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    /// radial 0 bottom, 1 right, 2 top (12 o'clock), 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    /// Simple and filled images keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

    /// Sizes the rectangle to the sprite: 100 canvas units per world unit of the sprite.
    void SetNativeSize();

    /// Appends the image's triangles in screen pixels (what Draw sends), with the given alpha multiplier.
    void BuildMesh(TriangleMesh& mesh, float alpha) const;
    void Draw(Renderer& renderer, float alpha) const override;

    std::string TypeName() const override { return "Image"; }
    void Inspect(InspectWriter& out) const override;

  protected:
    /// Shown again (a dialog opened): a picture released for room is read before the frame's draw.
    void OnEnable() override { PrepareSprite(); }

  private:
    void PrepareSprite() const {
        if (sprite_) sprite_->texture.PrepareToDraw();
    }

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace fw
