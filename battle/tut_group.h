#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace fw

namespace fletchwold {

/// The tutorial battle's hint: a hand that shows the drag gesture again and again, with a line from
/// where the gesture starts to the hand. Made under the battle screen when the tutorial battle starts,
/// hidden by the first accepted press. Main thread only.
class TutGroup : public BaseController {
  public:
    /// The fadable group holding the moving hand.
    fw::Ref<fw::CanvasGroup> ImageEnd;
    /// Where the gesture starts.
    fw::Ref<fw::Image> ImageBegin;
    /// The line from the start to the hand.
    fw::Ref<fw::Image> ImageLine;
    /// Where the hand goes.
    fw::Ref<fw::RectTransform> TEnd;

    /// The line's thickness and how much shorter than the start-to-hand distance it is, canvas units.
    static constexpr float kLineThickness = 8.0f;
    static constexpr float kLineShortening = 100.0f;

    void Hide();

    std::string TypeName() const override { return "TutGroup"; }

  protected:
    /// Starts the endless gesture.
    void Awake() override;
    /// The line follows the hand.
    void Update() override;
};

}  // namespace fletchwold
