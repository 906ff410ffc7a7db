/*
 * Builds an archer's battle values from its level and equipment, then runs its shots, wounds and
 * death. SetUpCharacter fills Skills, which the damage rules, regeneration and extra arrow slots
 * depend on, so it has to run before the fight. A shot clones the template arrow for each active
 * slot and launches it along that slot's pose. A hit goes through OnHit into TakeHp, which may
 * start the stun and poison timers that Update counts down; poison ticks re-enter TakeHp without a
 * cause. At zero health OnDead leads to RealyDead, whose routine removes the object after a delay.
 */
#include "battle/character.h"

#include <algorithm>
#include <cmath>

#include "battle/archer_wardrobe.h"
#include "battle/arrow.h"
#include "battle/hp_bar.h"
#include "battle/match_link.h"
#include "battle/prefab_controller.h"
#include "battle/weapon.h"
#include "core/cut_towards_zero.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/text_data.h"
#include "engine/anim/animator.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/object/templates.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace fletchwold {

namespace {
constexpr float kStunSeconds = 4.0f;
constexpr float kPoisonSeconds = 3.0f;
constexpr float kPoisonTick = 0.5f;
constexpr float kRegenerationPeriod = 1.0f;
constexpr float kKnockOutDamage = 10000000.0f;
constexpr float kDeathPush = 1000.0f;
/// Archers that die this low are close to the ground and explode sooner.
constexpr float kLowDeathHeight = -2.0f;
constexpr float kLowDeathDelay = 0.5f;
constexpr float kHighDeathDelay = 1.2f;
const glm::vec3 kTextOffset{0.0f, 1.0f, 0.0f};

/// The direction the +x axis of `t` points on screen, mirroring included.
glm::vec2 ScreenFacing(const fw::Transform& t) {
    // The fourth component 0 makes this a direction, so the position of `t` drops out while
    // rotation and mirroring stay.
    const glm::vec4 d = t.localToWorldMatrix() * glm::vec4(1, 0, 0, 0);
    const glm::vec2 v(d.x, d.y);
    const float len = glm::length(v);
    // An axis with no extent on screen falls back to +x, which avoids a division by zero.
    return len > 0.0f ? v / len : glm::vec2(1, 0);
}

/// Whether `t` is drawn mirrored (an odd number of negative scales up its hierarchy).
bool IsMirrored(const fw::Transform& t) {
    const glm::mat4& m = t.localToWorldMatrix();
    // The sign of the 2D determinant tells the handedness: scales (-1, 1) give -1, mirrored, while
    // (-1, -1) give 1, because two flips cancel out.
    return m[0][0] * m[1][1] - m[0][1] * m[1][0] < 0.0f;
}

}  // namespace

void Character::Awake() {
    for (const auto& part : BodyPart) {
        if (part) part->SetIsKinematic(true);
    }
    if (CharacterInfo.Speed > 0.0f) SetTrigger("walk");
}

// Safe to repeat for a new level, since health is recomputed and the skill list emptied first.
// With Hp 100, IncreaseHp 10 and level 3 the base is 130; a ring at Level 2 with BonusHp 20 and
// InscreaseBonusHp 5 adds 30, giving 160.
void Character::SetUpCharacter(int level) {
    CharacterLevel = level;
    MaxHearth = CharacterInfo.Hp + CharacterInfo.IncreaseHp * static_cast<float>(level);
    Skills.clear();
    for (const auto* item : {&Bow, &Ring, &Armor}) {
        if (!*item) continue;
        const fletchwold::CharacterProperty& p = (*item)->CharacterProperty;
        MaxHearth += p.BonusHp + p.InscreaseBonusHp * static_cast<float>((*item)->Level);
        const std::vector<SkillInfo>& skills = (*item)->GetSkillAndLevel();
        Skills.insert(Skills.end(), skills.begin(), skills.end());
    }
    CurrentHearth = MaxHearth;
    for (const auto& weapon : Weapons) {
        if (weapon) weapon->SetupWeapon(level);
    }
    if (HpBar) HpBar->SetHP(CurrentHearth, MaxHearth);
    // The totals are taken once here, after Skills is complete; a later change to Skills needs
    // another setup to reach regeneration and the arrow slots.
    HPRegen = GetTotalEffect(SkillType::HP_REGENERATE);
    ManaRegen = GetTotalEffect(SkillType::MANA_REGENERATE);
    const bool moreArrows = GetTotalEffect(SkillType::MORE_ARROW) > 0.0f;
    // Slot 0, the main arrow, keeps its state. OnShoot skips inactive slots, so switching slots 1
    // and 2 is all that MORE_ARROW needs.
    for (size_t i = 1; i < Arrows.size() && i <= 2; ++i) {
        if (Arrows[i]) Arrows[i]->gameObject()->SetActive(moreArrows);
    }
}

// The ids are stored before the check for the sprite sets, because Launch uses _bowId later to
// dress each arrow.
void Character::SetUpOutFit(int outfitId, int bowId) {
    _outFitId = outfitId;
    _bowId = bowId;
    const PrefabController* sets = GameController::PrefabController.Get();
    if (!sets) return;
    for (const ArcherWardrobe::Part& part : ArcherWardrobe::Parts()) {
        if (!part.archer) continue;
        if (const fw::Ref<fw::SpriteRenderer>& renderer = this->*part.archer)
            renderer->SetSprite(ArcherWardrobe::SpriteOf(*sets, part, outfitId, bowId));
    }
    for (const auto& slot : Arrows) {
        if (!slot) continue;
        if (auto* sr = slot->GetComponent<fw::SpriteRenderer>())
            sr->SetSprite(PrefabController::At(sets->SpArrows, bowId));
    }
}

void Character::Update() {
    const float dt = fw::Time::deltaTime();
    if (BowString) {
        // With fewer than three transforms, or an empty one, the remaining string points keep
        // their last position.
        for (int i = 0; i < 3 && i < static_cast<int>(LineTransforms.size()); ++i) {
            if (LineTransforms[i]) BowString->SetPosition(i, LineTransforms[i]->position());
        }
    }
    if (_isStun) {
        _timeStun -= dt;
        if (_timeStun <= 0.0f) {
            _isStun = false;
            SetAnimationSpeed(1.0f);
        }
    }
    if (_isPoison && !IsDead) {
        _timePoison -= dt;
        // The expiry only clears the flag, so a tick that falls due in this same frame still
        // hurts.
        if (_timePoison <= 0.0f) _isPoison = false;
        _timePoison2 += dt;
        if (_timePoison2 >= kPoisonTick) {
            // Restarting from 0 drops the overshoot, so ticks are at least kPoisonTick apart. At
            // 10 damage per second each tick asks for 5, and 3 seconds hold at most 6 ticks.
            _timePoison2 = 0.0f;
            // The null cause skips the attacker's rules, so poison cannot crit, stun or poison
            // again; dodge and damage reduction still apply.
            TakeHp(_dps * kPoisonTick, nullptr, true);
        }
    }
    _oneSecond += dt;
    if (_oneSecond > kRegenerationPeriod) {
        _oneSecond = 0.0f;
        AddHP(HPRegen * MaxHearth / 100.0f);
        // AddMana cuts the fraction off: 2 percent of 120 mana is 2.4 and adds 2, while anything
        // below 1 adds nothing.
        AddMana(ManaRegen * static_cast<float>(MaxMana) / 100.0f);
    }
}

void Character::AddHP(float hp) {
    CurrentHearth = std::min(MaxHearth, CurrentHearth + hp);
    if (HpBar) HpBar->SetHP(CurrentHearth, MaxHearth);
}

void Character::AddMana(float mana) { CurrentMana = std::min(MaxMana, CurrentMana + CutTowardsZero(mana)); }

// Each slot's index also selects its launch vector in GetForce, so extra arrows leave in their own
// direction. A failed clone ends the whole volley, as the slots share one template.
void Character::OnShoot(float force) {
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_ARROW);
    for (size_t i = 0; i < Arrows.size(); ++i) {
        const fw::Transform* slot = Arrows[i].Get();
        if (!slot || !slot->gameObject()->activeInHierarchy()) continue;
        Arrow* arrow = CloneArrowTemp();
        if (!arrow) return;
        // The arrow points along the slot's facing, whichever way the archer faces.
        const glm::vec2 facing = ScreenFacing(*slot);
        arrow->transform()->SetRotation(glm::angleAxis(std::atan2(facing.y, facing.x), glm::vec3(0, 0, 1)));
        Launch(*arrow, GetForce(static_cast<int>(i), force));
    }
}

// The copy is made beside the template to take over its placement, then moved under the archer's
// parent with its world position kept. From there it no longer follows the bow and outlives the
// archer.
Arrow* Character::CloneArrowTemp() {
    if (!ArrowTemp) return nullptr;
    fw::GameObject* original = ArrowTemp->gameObject();
    fw::GameObject* copy = fw::Instantiate(original, original->transform()->parent());
    if (!copy) return nullptr;
    copy->SetActive(false);
    fw::Transform* t = copy->transform();
    t->SetParent(transform()->parent(), true);
    // In flight an arrow follows its velocity; a mirrored picture would point backwards.
    glm::vec3 scale = t->localScale();
    scale.x = std::fabs(scale.x);
    t->SetLocalScale(scale);
    return copy->GetComponent<Arrow>();
}

void Character::Launch(Arrow& arrow, const glm::vec2& force) {
    arrow.gameObject()->SetActive(true);
    if (const PrefabController* sets = GameController::PrefabController.Get(); sets && arrow.Sprite) {
        arrow.Sprite->SetSprite(PrefabController::At(sets->SpArrows, _bowId));
    }
    if (arrow.Body) arrow.Body->AddForce(force);
    arrow.IsFly = true;
    // SetInfo resets the arrow's flight state and takes the damage from the weapon, so it comes
    // after placing and activation. Without a weapon it gets null.
    arrow.SetInfo(Weapons.empty() ? nullptr : Weapons[0].Get());
}

glm::vec2 Character::GetForce(int force, float index) const {
    if (force < 0 || force >= static_cast<int>(Arrows.size()) || !Arrows[force]) return {0.0f, 0.0f};
    const fw::Transform& slot = *Arrows[force];
    // The slot's rotation about the view axis, with a mirror counted as a flip of the x axis: the enemy's
    // left vector rotated by it is the way its mirrored bow points.
    const glm::vec2 facing = ScreenFacing(slot);
    const glm::vec2 rotated = IsMirrored(slot) ? -facing : facing;
    const float side = InGameType == fletchwold::InGameType::ENEMY ? -1.0f : 1.0f;
    // For a mirrored enemy the two sign changes cancel: facing (-1, 0) becomes (1, 0), then side
    // -1 turns it back, and strength 500 gives (-500, 0).
    return rotated * side * index;
}

// The sound follows even when TakeHp dodges the hit or ignores it because the match is not in
// play.
void Character::OnHit(float damage, IDamageable* cause) {
    if (IsDead) return;
    TakeHp(damage, cause, false);
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CHAR_HIT);
}

// The order of the rules matters. A dodge ends everything, so no stun or poison follows; the
// critical comes before poison, which is a share of the doubled damage; the knock-out comes after
// poison, so its huge number never feeds the ticks; reduction comes last and weakens even a
// knock-out.
void Character::TakeHp(float damage, IDamageable* cause, bool textEff) {
    if (!MatchLink::IsPlaying(*this)) return;
    const glm::vec3 textAt = transform()->position() + kTextOffset;
    if (GetSkillActive(SkillType::DODGE)) {
        MatchLink::ShowText(*this, textAt, TextData::DODGE);
        return;
    }
    const auto* projectile = dynamic_cast<const Bullet*>(cause);
    const Weapon* weapon = projectile ? projectile->WeaponParrent.Get() : nullptr;
    // Needs a projectile whose weapon and archer still exist; otherwise the damage passes on
    // without any attacker skills.
    if (const Character* attacker = weapon ? weapon->Character.Get() : nullptr) {
        if (attacker->GetSkillActive(SkillType::CRIT_RATE)) {
            MatchLink::ShowText(*this, textAt, TextData::CRITICAL);
            damage *= 2.0f;
        }
        // The defender's immunity is itself a roll, made only once the attacker's roll has
        // succeeded.
        if (attacker->GetSkillActive(SkillType::STUN) && !GetSkillActive(SkillType::CANT_BE_STUN)) {
            OnStun(kStunSeconds);
        }
        const float poison = attacker->GetTotalEffect(SkillType::POISON);
        if (poison > 0.0f && !GetSkillActive(SkillType::CANT_BE_POISON)) {
            // A hit of 20 doubled to 40 with 10 percent poison gives 4 damage per second.
            OnPoison(kPoisonSeconds, damage * poison / 100.0f, 1.0f);
        }
        if (attacker->GetSkillActive(SkillType::KNOCK_OUT) && !GetSkillActive(SkillType::IMMUNUE_TO_LETHAL)) {
            damage = kKnockOutDamage;
        }
    }
    // A reduction above 100 % would turn the hit into healing past full health; it blocks it whole.
    damage = std::max(0.0f, damage - damage * GetTotalEffect(SkillType::DAMAGE_REDUCE) / 100.0f);
    if (damage > 0.0f && textEff) MatchLink::ShowDamage(*this, *this, damage);
    CurrentHearth -= damage;
    if (CurrentHearth <= 0.0f) {
        CurrentHearth = 0.0f;
        OnDead(true, cause);
    }
    if (HpBar) HpBar->SetHP(CurrentHearth, MaxHearth);
}

// A second stun restarts the countdown with its own duration instead of adding to the time left.
void Character::OnStun(float duration) {
    if (IsDead) return;
    _isStun = true;
    _timeStun = duration;
    SetAnimationSpeed(0.0f);
    MatchLink::ShowStun(*this, *this, duration);
}

// New poison replaces the old strength and duration, and the next tick is again a full kPoisonTick
// away.
void Character::OnPoison(float duration, float dps, float /*slowrate*/) {
    if (IsDead) return;
    MatchLink::ShowPoison(*this, *this, duration);
    _timePoison = duration;
    _dps = dps;
    _isPoison = true;
    _timePoison2 = 0.0f;
}

// The IsDead check lets a death run once, so an enemy is not reported as killed twice by this
// path.
void Character::OnDead(bool /*byHit*/, IDamageable* /*cause*/) {
    if (IsDead || !MatchLink::IsPlaying(*this)) return;
    IsDead = true;
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CHAR_DEAD);
    RealyDead();
}

void Character::RealyDead() {
    IsDead = true;
    SetTrigger("dead");
    CollapseRagdoll();
    if (BowString) BowString->gameObject()->SetActive(false);
    if (HpBar) HpBar->gameObject()->SetActive(false);
    StartRoutine(_Dead());
    if (InGameType == fletchwold::InGameType::ENEMY) MatchLink::KillEnemy(*this);
    for (const auto& effect : CharacterEffect) fw::Destroy(effect.Get());
    CharacterEffect.clear();
}

// Limbs that were held by the animation are handed to physics. The push is towards +x whichever
// side the hit came from.
void Character::CollapseRagdoll() {
    for (const auto& part : BodyPart) {
        if (part) part->SetIsKinematic(false);
    }
    if (!BodyPart.empty() && BodyPart[0]) BodyPart[0]->AddForce({kDeathPush, 0.0f});
}

// The height is read before the wait: an archer at y -2.5 goes after 0.5 seconds, one at y 1 after
// 1.2.
fw::Routine Character::_Dead() {
    const bool low = transform()->position().y < kLowDeathHeight;
    co_await fw::WaitForSeconds{low ? kLowDeathDelay : kHighDeathDelay};
    if (!DeadEffect.empty()) {
        const fw::Transform* at = !BodyPart.empty() && BodyPart[0] ? BodyPart[0]->transform() : transform();
        // The effect sits at the fallen limb and under the archer's parent, so destroying the
        // archer below does not take it along.
        fw::Instantiate(DeadEffect, at->position(), glm::quat(1, 0, 0, 0), transform()->parent());
    }
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_EXP);
    fw::Destroy(gameObject());
}

float Character::GetTotalEffect(SkillType skillType) const {
    float total = 0.0f;
    for (const SkillInfo& skill : Skills) {
        if (skill.SkillType == skillType) total += skill.GetValue(skill.Level);
    }
    return total;
}

// A value of 30 beats the rolls 0 to 29, a 30 percent chance; 0 never succeeds and 100 always
// does. Skills of one type roll separately: two of 30 give 51 percent, not 60. Each call rolls
// anew, so ask once per event.
bool Character::GetSkillActive(SkillType skillType) const {
    for (const SkillInfo& skill : Skills) {
        if (skill.SkillType != skillType) continue;
        if (skill.GetValue(skill.Level) > static_cast<float>(fw::Random::Range(0, 100))) return true;
    }
    return false;
}

void Character::SetTrigger(const std::string& trigger) {
    if (Animator) Animator->SetTrigger(trigger);
}

void Character::SetAnimationSpeed(float speed) {
    if (Animator) Animator->SetSpeed(speed);
}

void Character::Inspect(fw::InspectWriter& out) const {
    InGameObject::Inspect(out);
    out.Field("CurrentMana", CurrentMana);
    out.Field("MaxMana", MaxMana);
    out.Field("CharacterLevel", CharacterLevel);
    out.Field("IsStun", _isStun);
    out.Field("IsPoison", _isPoison);
    out.Field("OutFitId", _outFitId);
    out.Field("BowId", _bowId);
}

}  // namespace fletchwold
