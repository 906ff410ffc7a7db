#pragma once
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace fw {

class Texture;
class TriangleMesh;

/// A label in DejaVu Sans: size in canvas units, colour, one of nine alignments in its rectangle,
/// wrapping between words at the rectangle's width, and rich-text tags (see RichText) drawn as styling.
/// text() is the string as set, tags included.
///
/// Glyphs are rendered at the canvas's pixel scale, so labels stay sharp at any window size; the picture
/// is kept until the string, size, width or scale changes (a counting label renders once per value).
/// Untagged text takes the colour, so fades and colour tweens never re-render; tagged colours keep
/// their hue and follow the alpha.
class Text : public Graphic {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    bool bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    /// When false, tags are drawn as written.
    bool richText = true;
    /// When false, lines only break at '\n' and may run past the rectangle.
    bool wrap = true;
    /// Shrinks the size (down to bestFitMinSize, up to bestFitMaxSize) until the text fits the rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    float lineSpacing = 1.0f;

    /// The size used after best fit, in canvas units.
    int resolvedFontSize() const;
    /// The lines as laid out now, in canvas units (widths, heights).
    glm::vec2 laidOutSize() const;
    /// The layout in pixels at the canvas scale (what is drawn).
    const TextLayout& layout() const;

    void Draw(Renderer& renderer, float alpha) const override;

    std::string TypeName() const override { return "Text"; }
    void Inspect(InspectWriter& out) const override;

  private:
    struct Cache;
    float PixelsPerUnit() const;
    void Refresh() const;
    void BuildMesh(TriangleMesh& mesh, float alpha) const;

    std::string text_;
    int fontSize_ = 28;
    bool bold_ = false;
    Alignment alignment_ = Alignment::UpperLeft;
    std::unique_ptr<Cache> cache_;
};

}  // namespace fw
