/*
 * Shows short words over the battle and merges repeats of a word that is still showing nearby.
 * StartEffect moves the position into the view, then searches the shared list of shown words; a
 * match counts the repeat and the new object destroys itself, otherwise the new word joins the
 * list and animates. The list holds Refs, so words destroyed in the meantime read as null and are
 * dropped at the next search.
 */
#include "battle/text_effect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text_data.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"

namespace fletchwold {

namespace {
constexpr float kGrowTime = 0.2f;
constexpr float kHoldTime = 1.0f;
constexpr float kShrinkTime = 0.2f;
constexpr float kShrunkScale = 0.5f;
// A counted word pops from a little larger than its size.
constexpr float kCountPopScale = 1.3f;

/// The words on screen, in the order they came; a word gone is dropped at the next search.
std::vector<fw::Ref<TextEffect>>& Shown() {
    static std::vector<fw::Ref<TextEffect>> shown;
    return shown;
}
}  // namespace

glm::vec3 TextEffect::InsideView(const glm::vec3& pos) {
    const fw::Camera* camera = fw::Camera::main();
    if (!camera) return pos;
    const glm::vec3 centre = camera->transform()->position();
    const float halfWidth = 0.5f * camera->viewSize().x, halfHeight = 0.5f * camera->viewSize().y;
    // When the view is smaller than its margins, low exceeds high, which std::clamp does not
    // allow, so the middle is used. For a view 3 units high centred on 0, low is 0.3 and high is
    // 0.2, giving 0.25.
    const auto keep = [](float value, float low, float high) {
        return low <= high ? std::clamp(value, low, high) : 0.5f * (low + high);
    };
    return {keep(pos.x, centre.x - halfWidth + kViewMarginSide, centre.x + halfWidth - kViewMarginSide),
            keep(pos.y, centre.y - halfHeight + kViewMarginBottom, centre.y + halfHeight - kViewMarginTop),
            pos.z};
}

TextEffect* TextEffect::ShownNear(const glm::vec3& pos, const std::string& text) {
    auto& shown = Shown();
    // Must run before the loop, which dereferences each entry without a test.
    shown.erase(std::remove_if(shown.begin(), shown.end(), [](const fw::Ref<TextEffect>& e) { return !e; }),
                shown.end());
    for (const fw::Ref<TextEffect>& word : shown) {
        const glm::vec3 at = word->transform()->position();
        if (word->_word == text && std::fabs(at.x - pos.x) < kMergeAcross &&
            std::fabs(at.y - pos.y) < kMergeUp)
            return word.Get();
    }
    return nullptr;
}

void TextEffect::StartEffect(const glm::vec3& pos, const std::string& text) {
    const glm::vec3 at = InsideView(pos);
    // Compares the position already moved into the view, since shown words stand at such positions
    // too.
    if (TextEffect* shown = ShownNear(at, text); shown && shown != this) {
        shown->CountOneMore();
        fw::Destroy(gameObject());
        return;
    }
    _word = text;
    _count = 1;
    Shown().emplace_back(this);
    transform()->SetPosition(at);
    if (TextMesh) TextMesh->SetText(text);
    Animate(0.0f);
}

void TextEffect::CountOneMore() {
    ++_count;
    // Built from the bare word, not from the text on screen, so the counts do not pile up behind
    // each other.
    if (TextMesh) TextMesh->SetText(_word + TextData::Format(TextData::WORD_COUNT, {_count}));
    Animate(kCountPopScale);
}

void TextEffect::Animate(float fromScale) {
    // Ends the earlier run first; its pending shrink would otherwise still destroy a word that has
    // just been counted again.
    fw::Tweens::Kill(transform());
    transform()->SetLocalScale(glm::vec3(fromScale));
    fw::Ref<fw::GameObject> self(gameObject());
    fw::DOScale(transform(), 1.0f, kGrowTime).SetEase(fw::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        fw::DOScale(self->transform(), kShrunkScale, kShrinkTime).SetDelay(kHoldTime).OnComplete([self] {
            if (self) fw::Destroy(self.Get());
        });
    });
}

}  // namespace fletchwold
