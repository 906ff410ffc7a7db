#pragma once
#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/world_drawable.h"

namespace fw {

class Texture;

/// A label drawn in the world through the main camera (damage numbers, words that pop up over a
/// battle), centred on its object's position and turned and scaled with it. Rich-text tags style it as
/// they do a Text. The glyphs are rendered at the camera's pixel scale with the object at scale 1, so a
/// label that grows or shrinks under a tween is rendered once, not every frame. Main thread only.
class TextMesh : public WorldDrawable {
  public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// Height of one line in world units at scale 1.
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float size) { characterSize_ = size > 0.0f ? size : 0.01f; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    /// Tint of untagged text; alpha fades the whole label.
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// Width of the black rim round each glyph, as a share of the character size (0: none).
    float outline() const { return outline_; }
    void SetOutline(float share) { outline_ = share > 0.0f ? share : 0.0f; }

    void Draw(Renderer& renderer, const glm::mat3& worldToScreen) override;
    std::string TypeName() const override { return "TextMesh"; }
    void Inspect(InspectWriter& writer) const override;

  private:
    struct Cache;
    /// Renders the picture again when the text, its style or the pixel size changed.
    void Refresh(Renderer& renderer, int pixelSize);

    std::string text_;
    float characterSize_ = 0.5f;
    bool bold_ = false;
    Color color_ = Color::White();
    float outline_ = 0.0f;
    std::unique_ptr<Cache> cache_;
};

}  // namespace fw
