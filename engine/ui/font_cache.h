#pragma once
#include <cstddef>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace fw {

/// The interface's fonts (DejaVu Sans, regular and bold) opened through SDL_ttf, one per pixel size. Only
/// the most recently used few stay open: each open font holds its own FreeType face, shaping tables and
/// glyph cache (about 170 KB), and the screens ask for some forty sizes over a run, most of them once for
/// a label whose picture is then kept. A missing font file gives null and one log line. Main thread only.
class FontCache {
  public:
    /// How many fonts stay open at most.
    static constexpr size_t kMaxOpen = 12;

    /// The font at a pixel size (clamped to 1..512), or null when it cannot be opened. The pointer is
    /// valid until the next call, which may close the least recently used font.
    static TTF_Font* Get(int pixelSize, bool bold);
    /// How many fonts are open now.
    static size_t openCount();
};

}  // namespace fw
