#pragma once
#include <glm/glm.hpp>

#include "engine/object/component.h"

namespace fw {

/// The game's screen rule for the interface: the layout is made for a 720 x 1280 reference screen, and the
/// canvas keeps the reference width on narrow screens and the reference height on wide ones. A screen is
/// wide when width / height > 0.56 (slightly below 720 / 1280 = 0.5625, so an exact 9:16 screen counts as
/// wide; both rules then give 720 x 1280). So a landscape window is always 1280 units tall and a
/// 1080 x 2340 phone is 720 units wide.
///
/// Put it on the object of a root Canvas; without one the canvas uses one unit per pixel.
class CanvasScaler : public Component {
  public:
    static constexpr glm::vec2 kReferenceResolution{720.0f, 1280.0f};
    static constexpr float kWideAspect = 0.56f;

    /// Whether a screen of that pixel size is wide (keeps the reference height).
    static bool IsWide(const glm::vec2& screenPixels);
    /// Screen pixels per canvas unit for that screen (1 for an empty screen).
    static float ScaleFor(const glm::vec2& screenPixels);
    /// The whole screen in canvas units.
    static glm::vec2 CanvasSizeFor(const glm::vec2& screenPixels);

    std::string TypeName() const override { return "CanvasScaler"; }
};

}  // namespace fw
