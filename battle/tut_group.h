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
/// where the gesture starts to the hand and a caption. Made under the battle screen when the tutorial
/// battle starts, hidden by the first accepted press. It also owns the tutorial's patience: the enemies
/// hold their fire until the first arrow is loosed, so the battle is lost only by playing it. At its
/// creation it puts the tutorial's second lesson (TutGroupTip) beside itself. Main thread only.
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
    /// Template of the second lesson, made beside the hint; empty for none.
    std::string TipPrefab;

    /// The line's thickness and how much shorter than the start-to-hand distance it is, canvas units.
    static constexpr float kLineThickness = 8.0f;
    static constexpr float kLineShortening = 100.0f;

    void Hide();
    /// True while the tutorial is on and no arrow of the player's has been loosed in this battle.
    bool HoldsEnemyFire() const;

    std::string TypeName() const override { return "TutGroup"; }

  protected:
    /// Starts the endless gesture.
    void Awake() override;
    /// The line follows the hand.
    void Update() override;
};

}  // namespace fletchwold
