#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class CanvasGroup;
class RectTransform;
}  // namespace fw

namespace fletchwold {

class TutGroup;

/// The tutorial battle's second lesson, given once its first arrow is loosed and the enemies start
/// shooting back: a pointer at the skill buttons saying what mana buys, one at the mana bottle, and a
/// word on head shots. It shows for a few seconds, once, and then removes itself. Made beside the hint
/// by TutGroup, under the battle screen; it finds the buttons through the battle screen, so it follows
/// wherever the layout puts them. Main thread only.
class TutGroupTip : public BaseController {
  public:
    /// The hint whose patience the lesson waits out; the lesson goes when the hint is gone.
    fw::Ref<fletchwold::TutGroup> Hint;
    /// Everything of the lesson, faded in and out together.
    fw::Ref<fw::CanvasGroup> Group;
    /// Placed on the middle of the skill buttons and on the mana bottle when the lesson shows.
    fw::Ref<fw::RectTransform> PointerSkills;
    fw::Ref<fw::RectTransform> PointerBottle;

    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kShowSeconds = 6.0f;

    bool Shown() const { return _shown; }

    std::string TypeName() const override { return "TutGroupTip"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Show();
    /// The pointers over the buttons the battle screen has now.
    void PlacePointers();

    bool _shown = false;
};

}  // namespace fletchwold
