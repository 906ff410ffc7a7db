#include "menus/toast.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"

namespace fletchwold {

namespace {
// Where the message stands, and how high it drifts while it fades (local y).
constexpr float kStartY = 200.0f;
constexpr float kEndY = 350.0f;
// The message stands still this long, then fades and drifts for kFadeTime (game time).
constexpr float kStandTime = 1.0f;
constexpr float kFadeTime = 0.5f;
}  // namespace

fletchwold::Toast* DialogManager::Toast() { return Dialog(_toast, ToastPrefab); }

void Toast::Show(const std::string& text) {
    if (Text) Text->SetText(text);
    Popup::Show();
    fw::CanvasGroup* group = CanvasGroup.Get();
    if (!group) return;
    fw::Tweens::Kill(group);
    fw::Tweens::Kill(group->transform());
    group->SetAlpha(1.0f);
    group->transform()->SetLocalPosition({0.0f, kStartY, 0.0f});

    fw::Ref<fw::CanvasGroup> fading(group);
    fw::Ref<fletchwold::Toast> self(this);
    fw::Tweens::To([fading] { return fading->alpha(); }, [fading](float a) { fading->SetAlpha(a); }, 0.0f,
                   kFadeTime)
        .SetDelay(kStandTime)
        .SetTarget(group)
        .OnComplete([self] {
            if (self) self->Hide();
        });
    fw::DOLocalMoveY(group->transform(), kEndY, kFadeTime).SetDelay(kStandTime);
}

}  // namespace fletchwold
