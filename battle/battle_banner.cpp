/*
 * Words a stage's banner and plays it once as a single sequence: pop, hold, fade, then removal of
 * the banner's own object. A missing text, ribbon or group only drops its own step, so the hold
 * and the removal still happen.
 */
#include "battle/battle_banner.h"

#include "core/text_data.h"
#include "engine/object/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

std::string BattleBanner::TextFor(int stage) {
    // Stages count from 0 in groups of ten, so stage 23 gives 3 and 4; a negative stage reads as 1
    // and 1.
    if (stage < 0) stage = 0;
    return TextData::Format(TextData::FIGHT_BANNER, {stage / 10 + 1, stage % 10 + 1});
}

void BattleBanner::Play(const std::string& text) {
    if (Text) Text->SetText(text);
    fw::Sequence show = fw::Tweens::CreateSequence();
    if (fw::RectTransform* ribbon = Ribbon.Get()) {
        ribbon->SetLocalScale(glm::vec3(kPopStartScale));
        show.Append(fw::DOScale(ribbon, 1.0f, kPopSeconds).SetEase(fw::Ease::OutBack));
    }
    show.AppendInterval(kHoldSeconds);
    if (fw::CanvasGroup* group = Group.Get()) {
        group->SetAlpha(1.0f);
        show.Append(fw::DOFade(group, 0.0f, kFadeSeconds));
    }
    fw::Ref<fw::GameObject> self(gameObject());
    show.OnComplete([self] {
            if (self) fw::Destroy(self.Get());
        })
        .SetTarget(gameObject());
}

}  // namespace fletchwold
