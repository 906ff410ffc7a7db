#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace fw

namespace fletchwold {

/// The banner across the battlefield as a battle starts ("1 - 2 · FIGHT!"): it pops in, stays a moment,
/// fades and removes itself. It takes no pointer, so the first shot may be drawn while it shows. Main
/// thread only; it runs on game time, so a pause holds it.
class BattleBanner : public BaseController {
  public:
    fw::Ref<fw::Text> Text;
    /// The ribbon that pops.
    fw::Ref<fw::RectTransform> Ribbon;
    /// The whole banner, faded out at the end.
    fw::Ref<fw::CanvasGroup> Group;

    static constexpr float kPopStartScale = 0.4f;
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kHoldSeconds = 1.2f;
    static constexpr float kFadeSeconds = 0.4f;

    /// Shows `text` and runs the banner to its end.
    void Play(const std::string& text);
    /// "1 - 2 · FIGHT!" for stage number 1: the map's number, then the stage's within the map.
    static std::string TextFor(int stage);

    std::string TypeName() const override { return "BattleBanner"; }
};

}  // namespace fletchwold
