/*
 * Derives the canvas scale from the screen's pixel size by fitting one side of the reference
 * resolution.
 */
#include "engine/ui/canvas_scaler.h"

namespace fw {

bool CanvasScaler::IsWide(const glm::vec2& screenPixels) {
    return screenPixels.y > 0.0f && screenPixels.x / screenPixels.y > kWideAspect;
}

// A 1920 x 1080 window is wide: 1080 / 1280 = 0.84375, which makes it about 2276 x 1280 units.
float CanvasScaler::ScaleFor(const glm::vec2& screenPixels) {
    if (screenPixels.x <= 0.0f || screenPixels.y <= 0.0f) return 1.0f;
    return IsWide(screenPixels) ? screenPixels.y / kReferenceResolution.y
                                : screenPixels.x / kReferenceResolution.x;
}

glm::vec2 CanvasScaler::CanvasSizeFor(const glm::vec2& screenPixels) {
    return screenPixels / ScaleFor(screenPixels);
}

}  // namespace fw
