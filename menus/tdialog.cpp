/*
 * Opens a framed dialog by moving its border pieces in two steps: Show puts them at their starting
 * places, and ShowEffect slides each along one axis to where it rests. Both work out the places
 * from the current sizes of the panel and the pieces. The slides are targeted at the piece itself,
 * which lets the next Show stop one that is still running.
 */
#include "menus/tdialog.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "menus/balance_group.h"

namespace fletchwold {

namespace {
// Seconds the frame pieces take to slide into place.
constexpr float kFrameSlideTime = 0.3f;

float Width(const fw::Ref<fw::RectTransform>& piece) { return piece ? piece->rect().width : 0.0f; }
float Height(const fw::Ref<fw::RectTransform>& piece) { return piece ? piece->rect().height : 0.0f; }

void StopSliding(const fw::Ref<fw::RectTransform>& piece) {
    if (piece) fw::Tweens::Kill(piece.Get());
}

void Park(const fw::Ref<fw::RectTransform>& piece, float x, float y) {
    if (piece) piece->SetAnchoredPosition({x, y});
}

/// Slides one anchored coordinate (0 = x, 1 = y) of a frame piece on game time with the default ease.
void SlideTo(const fw::Ref<fw::RectTransform>& piece, int axis, float value) {
    if (!piece) return;
    fw::Tweens::To([target = piece, axis] { return target->anchoredPosition()[axis]; },
                   [target = piece, axis](float v) {
                       // Read afresh at every step, so only the chosen axis is written and the
                       // other keeps its present value.
                       glm::vec2 position = target->anchoredPosition();
                       position[axis] = v;
                       target->SetAnchoredPosition(position);
                   },
                   value, kFrameSlideTime)
        .SetTarget(piece.Get());
}
}  // namespace

void TDialog::Show() {
    // An unfinished slide from an earlier opening would go on writing x and pull the piece away
    // from its parked place.
    StopSliding(LeftT);
    StopSliding(RightT);
    const float topX = TopT ? TopT->anchoredPosition().x : 0.0f;
    Park(TopT, topX, Height(TopT));
    Park(BotT, topX, -Height(BotT));
    const float panelWidth = Width(Group);
    if (LeftT) Park(LeftT, -0.5f * Width(LeftT) - 0.5f * panelWidth, LeftT->anchoredPosition().y);
    if (RightT) Park(RightT, panelWidth - 0.5f * Width(RightT), RightT->anchoredPosition().y);
    StopSliding(TopT);
    StopSliding(BotT);
    Popup::Show();
    // Set after Popup::Show, so that full scale has the last word here.
    if (Group) Group->SetLocalScale(glm::vec3(1.0f));
}

void TDialog::OnShowComplete() {
    if (BalanceGroup) BalanceGroup->UpdateBalancing();
}

void TDialog::ShowEffect() {
    TweenBlurBkg();
    const float panelWidth = Width(Group);
    SlideTo(TopT, 1, 0.0f);
    SlideTo(BotT, 1, 0.0f);
    // With a panel 800 wide and pieces 100 wide, the left one ends at 50 - 400 = -350 and the
    // right one at 400 - 50 = 350.
    SlideTo(LeftT, 0, 0.5f * Width(LeftT) - 0.5f * panelWidth);
    SlideTo(RightT, 0, 0.5f * panelWidth - 0.5f * Width(RightT));
}

}  // namespace fletchwold
