#include "menus/dialog_load.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "menus/dialog_manager.h"

namespace fletchwold {

namespace {
// Seconds from opening the overlay to its callback, and of its fade-out.
constexpr float kCallBackDelay = 0.02f;
constexpr float kFadeOutTime = 0.2f;
}  // namespace

fletchwold::DialogLoad* DialogManager::DialogLoad() { return Dialog(_dialogLoad, LoadPrefab); }

void DialogLoad::Show(std::function<void()> callBack) {
    // A fade-out still running from the last switch must not close the overlay just opened.
    if (BackgroundBlur) fw::Tweens::Kill(BackgroundBlur.Get());
    Popup::Show();
    if (Group) Group->SetLocalScale(glm::vec3(1.0f));
    StartRoutine(CallBackRoutine(std::move(callBack)));
}

fw::Routine DialogLoad::CallBackRoutine(std::function<void()> callBack) {
    co_await fw::WaitForSeconds{kCallBackDelay};
    if (callBack) callBack();
}

void DialogLoad::ShowEffect() { TweenBlurBkg(); }

void DialogLoad::Hide() {
    // An opening still under way would fade the dimmer back in over the fade-out.
    StopAllRoutines();
    fw::Ref<fletchwold::DialogLoad> self(this);
    FadeBlur(0.0f, kFadeOutTime, [self] {
        if (self) self->Popup::Hide();
    });
}

}  // namespace fletchwold
