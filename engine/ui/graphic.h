#pragma once
#include <glm/glm.hpp>

#include "engine/object/component.h"
#include "engine/render/color.h"

namespace fw {

class Renderer;
class RectTransform;

/// Something an interface draws in its object's rectangle, and that pointers can hit.
class Graphic : public Component {
  public:
    const Color& color() const { return color_; }
    virtual void SetColor(const Color& color) { color_ = color; }
    /// Whether pointers hit it (a widget's picture does; a decoration may not).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;

    /// A colour multiplied into the drawing on top of color() (a button's press and disabled tints), so
    /// tweens and game code that set the colour never fight the widget.
    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }

    /// Draws with the colour's alpha multiplied by `alpha` (the transparency groups above it). Called
    /// only when the renderer is drawing.
    virtual void Draw(Renderer& renderer, float alpha) const = 0;
    /// Whether a screen pixel (origin top-left) hits it: inside its rectangle.
    virtual bool HitTest(const glm::vec2& screen) const;

    void Inspect(InspectWriter& out) const override;

  protected:
    /// The 2D transform from this rectangle's local units (y up) to screen pixels (y down).
    glm::mat3 LocalToScreen() const;
    /// The colour to draw with: colour times tint, alpha multiplied by `alpha`.
    Color DrawColor(float alpha) const;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace fw
