#include "battle/tut_group.h"

#include "battle/tut_group_tip.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/object/templates.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr float kMoveSeconds = 1.0f;
}  // namespace

void TutGroup::Awake() {
    if (!TipPrefab.empty()) {
        // A sibling, not a child: the lesson comes after the press that hides the hint.
        if (auto* tip = fw::InstantiateAs<TutGroupTip>(TipPrefab, transform()->parent())) tip->Hint = this;
    }
    fw::CanvasGroup* hand = ImageEnd.Get();
    if (!hand || !TEnd) return;
    // The hand and its goal are siblings in the hint, so the goal is reached in local terms, whatever
    // the canvas's placement on the screen.
    fw::Sequence gesture = fw::Tweens::CreateSequence();
    gesture.Append(fw::DOFade(hand, 1.0f, kFadeSeconds))
        .Append(fw::DOLocalMove(hand->transform(), TEnd->localPosition(), kMoveSeconds))
        .Append(fw::DOFade(hand, 0.0f, kFadeSeconds))
        .SetLoops(-1, fw::LoopType::Restart)
        .SetTarget(gameObject());
}

void TutGroup::Update() {
    if (!ImageEnd || !ImageBegin || !ImageLine) return;
    const glm::vec3 span = ImageEnd->transform()->localPosition() - ImageBegin->transform()->localPosition();
    const float length = glm::length(glm::vec2(span.x, span.y)) - kLineShortening;
    ImageLine->rectTransform()->SetSizeDelta({length > 0.0f ? length : 0.0f, kLineThickness});
}

void TutGroup::Hide() { gameObject()->SetActive(false); }

bool TutGroup::HoldsEnemyFire() const {
    return Preference::Instance().DataGame.IsTutorial && DataManager::Instance().MatchData.ArrowFired == 0;
}

}  // namespace fletchwold
