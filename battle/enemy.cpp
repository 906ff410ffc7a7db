/*
 * Two flags steer this archer: _scaleSpeed is 0 from a draw until its shot and holds the stride,
 * while IsStop is set once at the tower and ends walking and shooting. Update moves the enemy each
 * frame, the shooting timer's announcement and shot arrive as OnPrepareShoot and OnStartShoot, and
 * the blade strikes come from the animation through OnFight. Appear reads CharacterLevel and
 * IsBoss, so both must be set before it; its drop tween ends in OnAppearDone, which brings back
 * the health bar and starts the bobbing.
 */
#include "battle/enemy.h"

#include "battle/arrow.h"
#include "battle/character_controller.h"
#include "battle/hp_bar.h"
#include "battle/match_link.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/prefab_controller.h"
#include "battle/tower.h"
#include "battle/tut_group.h"
#include "battle/weapon.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/object/templates.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"

namespace fletchwold {

namespace {
constexpr float kEntranceSeconds = 0.3f;
constexpr float kYoyoSeconds = 3.0f;
// The aim of a drawing enemy: (x, 0.3) with x in this range, 23 to 45 degrees up.
constexpr float kAimMinX = 0.3f, kAimMaxX = 0.7f, kAimY = 0.3f;
// Strength per unit of distance to the player, an integer drawn from this range.
constexpr int kStrengthPerUnitFrom = 15, kStrengthPerUnitTo = 25;
// A boss is drawn this much larger than its template, facing the same way. The depth scale is left
// alone: a flat zero would make the enemy's matrix singular, and arrows stuck in it could not be placed
// in its space.
constexpr float kBossGrowth = 1.25f;

bool Coin() { return fw::Random::Range(0, 2) == 1; }
}  // namespace

void Enemy::Awake() {
    Character::Awake();
    _scaleSpeed = 1.0f;
    if (fw::Animator* animator = Animator.Get()) {
        fw::Ref<Enemy> self(this);
        // The animator keeps this handler, so it holds a Ref and tests it: an event that comes
        // after the enemy is gone does nothing.
        animator->SetEventHandler(kFightEvent, [self] {
            if (self) self->OnFight();
        });
    }
}

void Enemy::SetUpCharacter(int level) {
    Character::SetUpCharacter(level);
    // The running speed is a copy, so its growth leaves CharacterInfo.Speed as the mark of a
    // walker or a standing enemy, which OnStartShoot reads.
    _moveSpeed = CharacterInfo.Speed;
    _moveAccel = CharacterInfo.Acceleration;
}

void Enemy::Update() {
    Character::Update();
    const fletchwold::PlayController* match = MatchLink::Controller(*this);
    // Without a match controller the enemy does not walk, whereas CanShoot lets it shoot.
    if (!IsStop && match && match->GameStatus == GameStatus::PLAY && !_isStun) UpdateMove();
}

void Enemy::UpdateMove() {
    // The speed grows while the enemy draws too; drawing only stops the stride.
    _moveSpeed += _moveAccel * fw::Time::deltaTime();
    // Left is taken in the enemy's own rotation, so turning the enemy turns its path.
    const glm::vec3 left = transform()->rotation() * glm::vec3(-1.0f, 0.0f, 0.0f);
    transform()->Translate(left * (_moveSpeed * _scaleSpeed * fw::Time::deltaTime()));
}

bool Enemy::CanShoot() const {
    if (IsStop || _isStun) return false;
    const fletchwold::PlayController* match = MatchLink::Controller(*this);
    if (!match) return true;
    if (match->TutGroup && match->TutGroup->HoldsEnemyFire()) return false;
    return match->GameStatus == GameStatus::PLAY && match->Player;
}

void Enemy::OnPrepareShoot() {
    Character::OnPrepareShoot();
    SmartLevel = 1;
    if (!CanShoot()) return;
    // Reached only when the draw is allowed: a refused one returns above and leaves the stride as
    // it was. A dead enemy is halted here too, but gets no aim.
    _scaleSpeed = 0.0f;
    if (IsDead) return;
    _orient = glm::normalize(glm::vec2(fw::Random::Range(kAimMinX, kAimMaxX), kAimY));
    // The aim is upward, so the time lies between 0.5 (forward) and 1 (straight up), and the
    // animation starts in the matching pose.
    _targetT = CharacterController::FireTime(_orient);
    if (fw::Animator* animator = Animator.Get()) animator->Play("fire", 0, _targetT);
}

void Enemy::OnStartShoot() {
    Character::OnStartShoot();
    if (IsDead || !CanShoot()) return;
    const fletchwold::Player* player = MatchLink::MatchPlayer(*this);
    const glm::vec3 target = player ? player->transform()->position() : transform()->position();
    // The factor is drawn anew for each shot, so shots from one spot vary: at a distance of 10, a
    // factor of 20 gives a strength of 200.
    const float strength = Distance(glm::vec2(target.x, target.y)) *
                           static_cast<float>(fw::Random::Range(kStrengthPerUnitFrom, kStrengthPerUnitTo));
    OnShoot(strength);
    SetTrigger(CharacterInfo.Speed > 0.0f ? "walk" : "idle");
    // Ends the halt set by OnPrepareShoot; the speed gained during the draw applies from the next
    // step.
    _scaleSpeed = 1.0f;
}

void Enemy::OnFight() {
    if (!MatchLink::IsPlaying(*this)) return;
    if (!FightEffect.empty()) {
        // The slash hangs under the enemy's parent, not the enemy, so it does not follow the
        // enemy's own movement.
        if (fw::GameObject* slash = fw::Instantiate(FightEffect, transform()->parent())) {
            if (ArrowTemp) slash->transform()->SetPosition(ArrowTemp->transform()->position());
        }
    }
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_BLADE);
    const fletchwold::PlayController* match = MatchLink::Controller(*this);
    if (match && match->Tower && !Weapons.empty() && Weapons[0]) {
        match->Tower->OnHit(Weapons[0]->GetDamage(), nullptr);
    }
}

void Enemy::OnTriggerEnter2D(fw::Collider2D* other) {
    // Testing IsStop makes the first contact the only one that counts, so further tower colliders
    // do not restart the fight animation.
    if (!other || IsStop || !other->gameObject()->CompareTag("Tower")) return;
    IsStop = true;
    SetTrigger("fight");
}

void Enemy::Appear(int hardLevel) {
    if (fw::SpriteRenderer* patch = SPBase.Get()) {
        patch->SetColor(fw::Color{1.0f, 1.0f, 1.0f, 0.0f});
        fw::DOFade(patch, 1.0f, kEntranceSeconds);
    }
    if (HpBar) HpBar->gameObject()->SetActive(false);
    if (fw::Transform* body = TBody.Get()) {
        const glm::vec3 at = body->position();
        // Only the body is lifted, to world height 7; the tween then brings it to local height 0,
        // its resting place in its parent.
        body->SetPosition({at.x, kDropHeight, at.z});
        MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_FLY_ENTER);
        fw::Ref<Enemy> self(this);
        fw::DOLocalMoveY(body, 0.0f, kEntranceSeconds).OnComplete([self] {
            if (self) self->OnAppearDone();
        });
    }

    // The coin is tossed last, only when the other conditions hold: a level 5 enemy that is no
    // boss may bob from difficulty 2 on, a level 4 enemy never does.
    IsYoyoMove = hardLevel > 1 && CharacterLevel > 4 && !IsBoss && Coin();
    SmartLevel = hardLevel > 3 && Coin() ? 1 : 0;
    if (IsBoss) {
        SmartLevel = 1;
        const glm::vec3 scale = transform()->localScale();
        // Multiplying keeps the sign, so a mirrored x scale of -1 becomes -1.25 and the boss still
        // faces the same way.
        transform()->SetLocalScale({scale.x * kBossGrowth, scale.y * kBossGrowth, scale.z});
        SetUpOutFit(CharacterLevel % 10, CharacterLevel % 10);
    } else if (CharacterLevel > 3 && Coin()) {
        // A partial re-dress: bow, lower legs and arms of a richer set; the arrows keep their sprite.
        if (const fletchwold::PrefabController* sets = GameController::PrefabController.Get()) {
            // The last digit of the level picks the set: level 7 and level 17 both wear set 7. A
            // set without a sprite for a part leaves that part as it is.
            const int k = CharacterLevel % 10;
            const auto dress = [](const fw::Ref<fw::SpriteRenderer>& part, const fw::SpritePtr& sprite) {
                if (part && sprite) part->SetSprite(sprite);
            };
            dress(SRBow, PrefabController::At(sets->SpBows, k));
            dress(SRLeg2L, PrefabController::At(sets->SpLeg2s, k));
            dress(SRArmR, PrefabController::At(sets->SpArms, k));
            dress(SRLeg2R, PrefabController::At(sets->SpLeg2s, k));
            dress(SRArmL, PrefabController::At(sets->SpArms, k));
        }
    }
    if (IsYoyoMove) {
        const glm::vec3 at = transform()->position();
        // Starts the enemy at the low end, so that the bobbing begun in OnAppearDone covers the
        // full path from -3 to 3.
        transform()->SetPosition({at.x, kYoyoLow, at.z});
    }
}

void Enemy::OnAppearDone() {
    if (HpBar) HpBar->gameObject()->SetActive(true);
    if (IsYoyoMove) {
        // One pass takes 3 seconds, so a full bob up and down takes 6; the linear ease keeps the
        // speed at 2 units per second.
        fw::DOMoveY(transform(), kYoyoHigh, kYoyoSeconds)
            .SetLoops(-1, fw::LoopType::Yoyo)
            .SetEase(fw::Ease::Linear);
    }
}

void Enemy::Inspect(fw::InspectWriter& out) const {
    Character::Inspect(out);
    out.Field("IsBoss", IsBoss);
    out.Field("IsStop", IsStop);
    out.Field("IsYoyoMove", IsYoyoMove);
    // This is the speed before _scaleSpeed, so it can be above 0 while the enemy stands drawing.
    out.Field("MoveSpeed", _moveSpeed);
}

}  // namespace fletchwold
