#pragma once
#include <functional>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/color.h"
#include "engine/time/routine.h"

namespace fw {
class Image;
class RectTransform;
}  // namespace fw

namespace fletchwold {

/// Base of every dialog: a full-screen dimmer (`BackgroundBlur`) behind a panel (`Group`) that pops in.
/// Dialogs are made once by the DialogManager and reused; Show brings one to the top and plays the
/// opening, Hide closes it at once. The opening runs on unscaled time, so dialogs open over a frozen
/// battle; the hooks wait on game time. Main thread only.
class Popup : public BaseController {
  public:
    /// The panel that pops in.
    fw::Ref<fw::RectTransform> Group;
    /// The full-screen dimmer behind the panel.
    fw::Ref<fw::Image> BackgroundBlur;

    /// Opens the dialog on top of the others: dimmer transparent, panel at 0.7, then (at the end of the
    /// frame) the opening effect and OnLoadComplete, and 0.35 s later OnShowComplete. Overrides call
    /// this first, then fill in their content.
    virtual void Show();
    /// Pops the panel from 0.7 to full size over the opening time (out-back), starting after
    /// `delayTime` seconds; the panel's object is activated when the scaling starts.
    virtual void TweenGroup(float delayTime);
    /// Closes at once (no animation) and asks for the banner advertisement to be hidden.
    virtual void Hide();
    /// Hooks of the opening: right after the effect starts, and 0.35 s of game time later. They never
    /// run when the dialog is hidden before their time.
    virtual void OnLoadComplete() {}
    virtual void OnShowComplete() {}

    /// Fades the dimmer in to its designed alpha over the opening time (linear, unscaled).
    void TweenBlurBkg();

  protected:
    /// Captures the dimmer's designed colour.
    void Awake() override;
    /// The opening effect: dimmer fade-in and panel pop.
    virtual void ShowEffect();
    /// Fades the dimmer's alpha to `alpha` over `duration` seconds (linear, unscaled), after stopping
    /// any running animation of it; `onComplete` runs at the end.
    void FadeBlur(float alpha, float duration, std::function<void()> onComplete = nullptr);

    /// The dimmer's colour as designed in the template.
    fw::Color _blurColor;
    /// Seconds of the opening fade and pop.
    float _timeOpen = 0.2f;
    float _timeClose = 0.2f;

  private:
    /// Waits for the end of the frame, plays the effect and runs the two hooks.
    fw::Routine OnLoadCompleteRoutine();
};

}  // namespace fletchwold
