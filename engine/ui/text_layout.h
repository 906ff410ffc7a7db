#pragma once
#include <string>
#include <vector>

#include "engine/ui/text_run.h"

namespace fw {

/// Lines of styled text measured with the interface's fonts, in pixels. Lines break at '\n' and, when a
/// width is given, between words (a word longer than the width stays whole on its own line).
class TextLayout {
  public:
    struct Segment {
        TextRun style;  ///< the text and its style (sizes already in pixels)
        float x = 0;    ///< from the line's left edge
        float width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0;
        float ascent = 0;  ///< from the line's top to its baseline
        float height = 0;
    };

    /// Lays `runs` out; run sizes of 0 take `basePixelSize`, others are multiplied by `pixelsPerUnit`.
    /// maxWidth <= 0 means no wrapping.
    static TextLayout Build(const std::vector<TextRun>& runs, int basePixelSize, float pixelsPerUnit,
                            float maxWidth, float lineSpacing = 1.0f);

    const std::vector<Line>& lines() const { return lines_; }
    float width() const;
    float height() const;

  private:
    std::vector<Line> lines_;
};

}  // namespace fw
