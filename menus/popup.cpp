/*
 * Runs the opening and closing that dialogs share. Show raises the dialog, sets the starting pose
 * and starts a routine; at the end of the frame that routine plays ShowEffect and then calls the
 * two hooks. The dimmer and the panel are tweened separately, and either may be missing.
 */
#include "menus/popup.h"

#include <utility>

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/dialog_banner.h"

namespace fletchwold {

namespace {
// The panel's size when the pop begins, as a fraction of its full size.
constexpr float kPopStartScale = 0.7f;
// Game time from the opening effect to OnShowComplete.
constexpr float kShowCompleteDelay = 0.35f;
}  // namespace

// The colour must be captured before Show first writes a transparent one, or the fade-in would aim
// at alpha 0.
void Popup::Awake() {
    if (BackgroundBlur) _blurColor = BackgroundBlur->color();
}

void Popup::Show() {
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    if (BackgroundBlur) {
        fw::Color transparent = _blurColor;
        transparent.a = 0.0f;
        BackgroundBlur->SetColor(transparent);
    }
    if (Group) Group->SetLocalScale(glm::vec3(kPopStartScale));
    StartRoutine(OnLoadCompleteRoutine());
}

fw::Routine Popup::OnLoadCompleteRoutine() {
    // Overrides fill in their content after Popup::Show returns, so this wait lets them finish
    // before the effect and OnLoadComplete run.
    co_await fw::WaitForEndOfFrame{};
    ShowEffect();
    OnLoadComplete();
    co_await fw::WaitForSeconds{kShowCompleteDelay};
    OnShowComplete();
}

void Popup::ShowEffect() {
    TweenBlurBkg();
    TweenGroup(0.0f);
}

void Popup::TweenBlurBkg() { FadeBlur(_blurColor.a, _timeOpen); }

// The fade starts from the current alpha, so one that interrupts another continues without a jump.
// With no dimmer, onComplete runs at once, so callers need no special case.
void Popup::FadeBlur(float alpha, float duration, std::function<void()> onComplete) {
    fw::Image* blur = BackgroundBlur.Get();
    if (!blur) {
        if (onComplete) onComplete();
        return;
    }
    fw::Tweens::Kill(blur);
    fw::Ref<fw::Image> image(blur);
    fw::Tweens::To([image] { return image->color().a; },
                   [image](float a) {
                       fw::Color color = image->color();
                       color.a = a;
                       image->SetColor(color);
                   },
                   alpha, duration)
        .SetEase(fw::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(blur)
        .OnComplete(std::move(onComplete));
}

// The panel shrinks to 0.7 at once, even when the pop is delayed: with a delay of 0.1 and the
// default opening time of 0.2 it reaches full size after 0.3 s.
void Popup::TweenGroup(float delayTime) {
    fw::RectTransform* group = Group.Get();
    if (!group) return;
    fw::Tweens::Kill(group);
    group->SetLocalScale(glm::vec3(kPopStartScale));
    fw::Ref<fw::RectTransform> panel(group);
    fw::DOScale(group, 1.0f, _timeOpen)
        .SetEase(fw::Ease::OutBack)
        .SetUpdate(true)
        .SetDelay(delayTime)
        .OnStart([panel] {
            if (panel) panel->gameObject()->SetActive(true);
        });
}

void Popup::Hide() {
    gameObject()->SetActive(false);
    DialogBanner::Hide();
}

}  // namespace fletchwold
