/*
 * Looks up sprites by index and plays two short menu animations: coins flying into a counter and
 * an energy cost floating up. Both make their objects under the dialog registry's canvas, drive
 * each with a tween sequence and let its last step destroy the object. Nothing is kept in members,
 * so several effects can run at once. The callbacks hold Refs because the object may be gone
 * before a step runs.
 */
#include "battle/prefab_controller.h"

#include <string>

#include "battle/match_link.h"
#include "core/data_resources.h"
#include "engine/app/random.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace fletchwold {

namespace {
// The coin burst: icons spread over this box around the start, then fly into the counter.
constexpr int kBurstHalfWidth = 250;
constexpr int kBurstHalfHeight = 120;
constexpr float kBurstWait = 0.1f;
constexpr float kGrowTime = 0.2f;
constexpr float kSpreadMin = 0.1f;
constexpr float kSpreadMax = 0.5f;
constexpr float kPause = 0.2f;
constexpr float kFlyTime = 0.7f;
constexpr float kFlyJitter = 0.3f;
constexpr float kShrinkTime = 0.1f;
// The energy cost rises this far (world units) and then vanishes.
constexpr float kEnergyRise = 200.0f;
constexpr float kEnergyRiseTime = 0.5f;
constexpr float kEnergyVanishTime = 0.3f;
}  // namespace

// The range test uses the signed index before the cast, since -1 cast to size_t would become a
// huge position. With three sprites, index 2 gives the last one, while 3 and -1 give null.
fw::SpritePtr PrefabController::At(const std::vector<fw::SpritePtr>& set, int index) {
    return index >= 0 && index < static_cast<int>(set.size()) ? set[static_cast<size_t>(index)] : nullptr;
}

void PrefabController::StartMoneyEffect(const glm::vec2& beginPos, fw::Image* imageMoney, int num,
                                        std::function<void()> callback) {
    // Comes before the guard, so the sound plays even without a counter or canvas; callback is not
    // run in that case.
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_COIN_FLY);
    if (!imageMoney || !DialogManager) return;
    fw::Transform* canvas = DialogManager->transform();
    const auto* moneyRect = dynamic_cast<const fw::RectTransform*>(imageMoney->transform());
    for (int i = 0; i < num; ++i) {
        fw::Image* icon = CreateImage(imageMoney->sprite(), canvas);
        icon->SetRaycastTarget(false);
        icon->SetPreserveAspect(true);
        auto* rect = dynamic_cast<fw::RectTransform*>(icon->transform());
        if (rect && moneyRect) rect->SetSizeDelta(moneyRect->rect().size());
        fw::Transform* t = icon->transform();
        t->SetPosition(glm::vec3(beginPos, 0.0f));
        t->SetLocalScale(glm::vec3(0.0f));
        const glm::vec3 spread(static_cast<float>(fw::Random::Range(-kBurstHalfWidth, kBurstHalfWidth)),
                               static_cast<float>(fw::Random::Range(-kBurstHalfHeight, kBurstHalfHeight)),
                               0.0f);
        // The world position must be set first: localPosition then holds the start in the canvas's
        // units, and the spread is added in those units.
        const glm::vec3 burstTo = t->localPosition() + spread;
        const glm::vec3 counterAt = imageMoney->transform()->position();
        const float counterScale = imageMoney->transform()->localScale().x;
        fw::Ref<fw::Transform> icons = t;
        // Marks the icon created last, so callback runs only once. Flight times are random, so
        // other icons may still be under way then.
        const bool last = i + 1 == num;
        // One icon takes 0.1 + (0.1 to 0.5) + 0.2 + (0.7 to 1.0) + 0.1 seconds, so 1.2 to 1.9 in
        // all. The callback starts the 0.2 second growth beside the spread; the flight begins at
        // least 0.3 seconds later, so the two scale tweens do not meet.
        fw::Tweens::CreateSequence()
            .AppendInterval(kBurstWait)
            .AppendCallback([icons] {
                if (icons) fw::DOScale(icons.Get(), 1.0f, kGrowTime);
            })
            .Append(fw::DOLocalMove(t, burstTo, fw::Random::Range(kSpreadMin, kSpreadMax)))
            .AppendInterval(kPause)
            .Append(fw::DOMove(t, counterAt, kFlyTime + fw::Random::Range(0.0f, kFlyJitter)))
            .Append(fw::DOScale(t, counterScale, kShrinkTime))
            .AppendCallback([icons, last, callback] {
                if (last && callback) callback();
                if (icons) fw::Destroy(icons->gameObject());
            })
            .SetTarget(t);
    }
}

void PrefabController::StartEnergyEffect(int num, const glm::vec3& position) {
    if (!DialogManager) return;
    fw::GameObject* cost = fw::Instantiate(EnergyPrefab, DialogManager->transform());
    if (!cost) return;
    if (auto* text = cost->GetComponentInChildren<fw::Text>(true)) text->SetText("-" + std::to_string(num));
    fw::Transform* t = cost->transform();
    t->SetPosition(position);
    fw::Ref<fw::GameObject> object = cost;
    fw::Tweens::CreateSequence()
        .Append(fw::DOMoveY(t, position.y + kEnergyRise, kEnergyRiseTime))
        .Append(fw::DOScale(t, 0.0f, kEnergyVanishTime))
        .AppendCallback([object] { fw::Destroy(object.Get()); })
        .SetTarget(t);
}

}  // namespace fletchwold
