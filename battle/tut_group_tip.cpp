/*
 * Shows the tutorial's second lesson once, after the first hint's hold on enemy fire has ended.
 * Update polls the hint until then; Show places the pointers, fades the group in and out and
 * destroys the object. TutGroup makes this object beside the hint, not under it, so hiding the
 * hint does not stop the polling.
 */
#include "battle/tut_group_tip.h"

#include <vector>

#include "battle/skill_item.h"
#include "battle/tut_group.h"
#include "battle/ui_play.h"
#include "engine/object/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

// Hint is assigned only after TutGroup has instantiated this object, so it is not read here.
void TutGroupTip::Awake() {
    if (Group) Group->SetAlpha(0.0f);
    if (Group) Group->SetBlocksRaycasts(false);
}

void TutGroupTip::Update() {
    if (_shown) return;
    const fletchwold::TutGroup* hint = Hint.Get();
    // A hidden hint still exists and can be asked; null means it was destroyed or never set, and
    // the lesson goes too.
    if (!hint) {
        fw::Destroy(gameObject());
        return;
    }
    if (!hint->HoldsEnemyFire()) Show();
}

void TutGroupTip::Show() {
    _shown = true;
    PlacePointers();
    fw::CanvasGroup* group = Group.Get();
    if (!group) return;
    fw::Ref<fw::GameObject> self(gameObject());
    fw::Tweens::CreateSequence()
        .Append(fw::DOFade(group, 1.0f, kFadeSeconds))
        .AppendInterval(kShowSeconds)
        .Append(fw::DOFade(group, 0.0f, kFadeSeconds))
        .OnComplete([self] {
            if (self) fw::Destroy(self.Get());
        })
        .SetTarget(gameObject());
}

void TutGroupTip::PlacePointers() {
    const fw::Transform* parent = transform()->parent();
    // Works because the tip shares the hint's parent, expected to be the battle screen; otherwise
    // the pointers stay where the template put them.
    const UIPlay* screen = parent ? parent->gameObject()->GetComponent<UIPlay>() : nullptr;
    if (!screen) return;
    if (fw::RectTransform* pointer = PointerSkills.Get()) {
        glm::vec3 sum(0.0f);
        int count = 0;
        for (const fw::Ref<SkillItem>& item : screen->SkillItems) {
            if (!item) continue;
            sum += item->transform()->position();
            ++count;
        }
        // The pointer goes to the average position of the skill buttons present: x of 100, 200 and
        // 300 gives 200. Without buttons it stays put, which also avoids dividing by zero.
        if (count > 0) pointer->SetPosition(sum / static_cast<float>(count));
    }
    if (fw::RectTransform* pointer = PointerBottle.Get(); pointer && screen->ButtonManaBotle) {
        pointer->SetPosition(screen->ButtonManaBotle->transform()->position());
    }
}

void TutGroupTip::Inspect(fw::InspectWriter& out) const { out.Field("Shown", _shown); }

}  // namespace fletchwold
