#pragma once
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace fw {

/// The interface's fonts (DejaVu Sans, regular and bold) opened through SDL_ttf, one per pixel size,
/// kept for the whole run. A missing font file gives null and one log line. Main thread only.
class FontCache {
  public:
    /// The font at a pixel size (clamped to 1..512), or null when it cannot be opened.
    static TTF_Font* Get(int pixelSize, bool bold);
};

}  // namespace fw
