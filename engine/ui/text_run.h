#pragma once
#include <string>

#include "engine/render/color.h"

namespace fw {

/// A stretch of text drawn in one style, as rich-text tags leave it.
struct TextRun {
    std::string text;
    bool hasColor = false;  ///< false: the text widget's own colour
    Color color = Color::White();
    int size = 0;  ///< font size in canvas units; 0: the widget's own size
    bool bold = false;

    bool SameStyle(const TextRun& o) const {
        return hasColor == o.hasColor && (!hasColor || color == o.color) && size == o.size && bold == o.bold;
    }
};

}  // namespace fw
