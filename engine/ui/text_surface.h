#pragma once
#include <SDL.h>

#include <memory>

#include "engine/ui/text_layout.h"

namespace fw {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Renders laid-out text into one RGBA32 picture the size of the layout (rounded up): tagged colours as
/// they are, the rest white, so the drawing colour tints it. With `outlinePixels` above 0 the picture
/// grows by that much on every side and each glyph gets a black rim of that width (it stays black under
/// any tint). Null for an empty layout or when SDL cannot make the surface. Main thread only.
SurfacePtr RenderTextSurface(const TextLayout& layout, int outlinePixels = 0);

}  // namespace fw
