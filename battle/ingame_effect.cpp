/*
 * Builds the battle's effects by copying a template under this object at a world position and then
 * setting up the copy. The public calls reach Spawn directly, through AttachMarker or from the
 * victory routine, and a null copy is skipped quietly. A damage number is destroyed when its rise
 * completes, and a marker moves under its actor with an AutoDestroy timer.
 */
#include "battle/ingame_effect.h"

#include "battle/auto_destroy.h"
#include "battle/in_game_object.h"
#include "battle/text_effect.h"
#include "core/cut_towards_zero.h"
#include "core/format_util.h"
#include "engine/app/random.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text_mesh.h"

namespace fletchwold {

namespace {
/// Damage below this (a tenth of a health point, nothing on screen) shows no number.
constexpr float kLeastShownDamage = 0.1f;
/// Health is held at a tenth of what the screen shows.
constexpr float kShownPerHealth = 10.0f;
constexpr float kBloodSpread = 0.25f;
constexpr float kBloodRise = 0.5f, kBloodRiseExtra = 0.3f;
constexpr float kBloodTime = 0.35f, kBloodTimeExtra = 0.2f;
const glm::vec3 kStunOffset{0.0f, 0.5f, 0.0f};
const glm::vec3 kRegenOffset{0.0f, -1.0f, 0.0f};
const glm::vec3 kRepairOffset{-0.5f, -1.0f, 0.0f};
// The w component comes first, so this is the identity rotation.
const glm::quat kUpright{1.0f, 0.0f, 0.0f, 0.0f};

/// The offset of a side burst of the victory: x from 0.5 to 1.5, y from -1 to 1.
glm::vec3 BlastOffset() {
    const float x = fw::Random::Range(0.5f, 1.5f);
    const float y = fw::Random::Range(-1.0f, 1.0f);
    return {x, y, 0.0f};
}
float BlastPause() { return fw::Random::Range(0.4f, 0.7f); }
}  // namespace

fw::GameObject* IngameEffect::Spawn(const std::string& path, const glm::vec3& position) {
    return fw::Instantiate(path, position, kUpright, transform());
}

void IngameEffect::StartTextEffect(const glm::vec3& pos, const std::string& text) {
    fw::GameObject* copy = Spawn(TextEffect, pos);
    if (auto* effect = copy ? copy->GetComponent<fletchwold::TextEffect>() : nullptr)
        effect->StartEffect(pos, text);
}

void IngameEffect::StartBloodEffect(InGameObject* inGameObject, float damage) {
    // Negative damage stops here too, so healing passed in by its sign shows no number.
    if (!inGameObject || damage < kLeastShownDamage) return;
    // Scaling comes before the cut: damage of 2.57 becomes 25.7 and shows as 25, where cutting
    // first would give 20.
    const std::string text = "-" + FormatUtil::FormatMoney(CutTowardsZero(damage * kShownPerHealth));
    const float x = fw::Random::Range(-kBloodSpread, kBloodSpread);
    fw::GameObject* copy = Spawn(TextBlood, inGameObject->transform()->position() + glm::vec3(x, 0.0f, 0.0f));
    if (!copy) return;
    if (auto* label = copy->GetComponentInChildren<fw::TextMesh>(true)) label->SetText(text);
    fw::Transform* number = copy->transform();
    const float rise = kBloodRise + fw::Random::Range(0.0f, kBloodRiseExtra);
    const float duration = kBloodTime + fw::Random::Range(0.0f, kBloodTimeExtra);
    // The tween may outlast the copy, so the callback holds a Ref, which reads empty after
    // destruction, and not the raw pointer.
    fw::Ref<fw::GameObject> self(copy);
    fw::DOLocalMoveY(number, number->localPosition().y + rise, duration).OnComplete([self] {
        if (self) fw::Destroy(self.Get());
    });
}

void IngameEffect::AttachMarker(const std::string& path, InGameObject& actor, const glm::vec3& offset,
                                float time) {
    fw::GameObject* marker = Spawn(path, actor.transform()->position());
    if (!marker) return;
    // The actor's list is what lets its death remove the marker early; the timer below covers the
    // case where it lives on.
    actor.CharacterEffect.emplace_back(marker);
    marker->transform()->SetParent(actor.transform(), true);
    // The offset is added in world space after the parenting, so a tilted actor still gets its
    // stun marker straight above it.
    marker->transform()->SetPosition(actor.transform()->position() + offset);
    marker->AddComponent<AutoDestroy>()->DestructionTime = time;
}

void IngameEffect::StartStun(InGameObject* inGameObject, float time) {
    if (inGameObject) AttachMarker(StunPrefab, *inGameObject, kStunOffset, time);
}

void IngameEffect::StartPoison(InGameObject* inGameObject, float time) {
    if (inGameObject) AttachMarker(PoisonPrefab, *inGameObject, glm::vec3(0.0f), time);
}

void IngameEffect::StartRegenEff(InGameObject* inGameObject) {
    if (inGameObject) Spawn(RegenPlayer, inGameObject->transform()->position() + kRegenOffset);
}

void IngameEffect::StartRegenTowerEff(InGameObject* inGameObject) {
    if (inGameObject) Spawn(RegenTower, inGameObject->transform()->position() + kRepairOffset);
}

void IngameEffect::StartWinEffect(const glm::vec3& pos) { StartRoutine(_StartWinEffect(pos)); }

// `pos` is taken by value because the routine reads it after its waits, when a reference to the
// caller's vector could be dangling.
fw::Routine IngameEffect::_StartWinEffect(glm::vec3 pos) {
    co_await fw::WaitForSeconds{0.5f};
    Spawn(GOBlast, pos);
    co_await fw::WaitForSeconds{BlastPause()};
    // Subtracting puts this burst on the left and the last one on the right: an offset of (1.2,
    // -0.4) lands at pos + (-1.2, 0.4) here.
    Spawn(GOBlast, pos - BlastOffset());
    co_await fw::WaitForSeconds{BlastPause()};
    Spawn(GOBlast, pos);
    Spawn(GOBlast, pos + BlastOffset());
}

}  // namespace fletchwold
