/*
 * Runs the tower's health from set-up through damage and repair to its fall. A hit goes from OnHit
 * to TakeHp, and at zero health on to OnDead and RealyDead, which either leaves the fallen tower
 * waiting for the second chance or starts the destruction routine. Each health change is shown
 * both on the tower's own bar and, through MatchLink, on the battle screen.
 */
#include "battle/tower.h"

#include <algorithm>
#include <string>

#include "battle/hp_bar.h"
#include "battle/match_link.h"
#include "battle/player.h"
#include "core/cut_towards_zero.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "engine/app/random.h"
#include "engine/object/templates.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/tween_handle.h"

namespace fletchwold {

namespace {
constexpr fw::Color kHitTint{1.0f, 168.0f / 255.0f, 168.0f / 255.0f, 1.0f};
constexpr float kHitFlash = 0.1f;
constexpr int kBlasts = 10;
constexpr float kBlastFlashIn = 0.05f;
constexpr float kBlastFlashOut = 0.051f;
constexpr float kBlastHalfWidth = 1.0f;
constexpr float kBlastHalfHeight = 2.5f;
}  // namespace

void Tower::SetUpTower(int /*level*/) {
    CurrentHearth = MaxHearth = static_cast<float>(DataManager::Instance().GetTowerHP());
    UpdatePlayerUi();
    if (HpBar) HpBar->SetHP(CurrentHearth, MaxHearth);
}

void Tower::UpdatePlayerUi() {
    // Avoids dividing by zero while MaxHearth is not set yet.
    const float fraction = MaxHearth > 0.0f ? CurrentHearth / MaxHearth : 0.0f;
    MatchLink::ShowTowerHealth(*this, fraction,
                               std::to_string(CutTowardsZero(CurrentHearth * Player::kDisplayScale)));
}

void Tower::OnHit(float damage, IDamageable* cause) {
    if (IsDead) return;
    TakeHp(damage, cause, false);
    // The flash and the sound follow even when TakeHp turns the damage away, as it does under the
    // shield.
    Flash(kHitFlash, kHitFlash);
    MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CHAR_HIT);
}

void Tower::TakeHp(float damage, IDamageable* cause, bool /*textEff*/) {
    if (!MatchLink::IsPlaying(*this) || MatchLink::IsShieldUp(*this)) return;
    CurrentHearth -= damage;
    if (CurrentHearth <= 0.0f) {
        // Set before OnDead and the display calls below, so the bar and the text show 0 and not a
        // negative number.
        CurrentHearth = 0.0f;
        OnDead(true, cause);
    }
    if (HpBar) HpBar->SetHP(CurrentHearth, MaxHearth);
    UpdatePlayerUi();
}

void Tower::OnDead(bool /*byHit*/, IDamageable* /*cause*/) {
    // TakeHp does not test IsDead itself, so this test is what keeps a second blow from starting
    // the fall twice. SetFullHP clears the flag.
    if (IsDead || !MatchLink::IsPlaying(*this)) return;
    IsDead = true;
    RealyDead();
}

void Tower::RealyDead() {
    // The tower stays in place with IsDead set until SetFullHP revives it or OnGameOver starts its
    // destruction.
    if (MatchLink::AvailSecondChance(*this)) {
        MatchLink::OnGameOver(*this);
        return;
    }
    OnGameOver();
}

void Tower::OnGameOver() {
    if (HpBar) HpBar->gameObject()->SetActive(false);
    StartRoutine(_Dead());
}

void Tower::AddHP(float hp) {
    CurrentHearth = std::min(MaxHearth, CurrentHearth + hp);
    if (HpBar) HpBar->SetHP(CurrentHearth, MaxHearth);
    UpdatePlayerUi();
}

void Tower::SetFullHP() {
    IsDead = false;
    CurrentHearth = MaxHearth;
    if (HpBar) HpBar->SetHP(MaxHearth, MaxHearth);
    UpdatePlayerUi();
}

void Tower::Restart() {
    gameObject()->SetActive(true);
    SetFullHP();
}

void Tower::Flash(float in, float out) {
    fw::Ref<fw::SpriteRenderer> sprite = Sprite;
    if (!sprite) return;
    fw::DOColor(sprite.Get(), kHitTint, in).OnComplete([sprite, out] {
        if (sprite) fw::DOColor(sprite.Get(), fw::Color::White(), out);
    });
}

// Takes 0.3 seconds, ten waits of 0.1 to 0.2 and a closing 0.15, so about 1.45 to 2.45 seconds in
// all.
fw::Routine Tower::_Dead() {
    co_await fw::WaitForSeconds{0.3f};
    MatchLink::PlayDeadVibrate();
    for (int i = 0; i < kBlasts; ++i) {
        if (!DeadEffect.empty()) {
            const glm::vec3 offset(fw::Random::Range(-kBlastHalfWidth, kBlastHalfWidth),
                                   fw::Random::Range(-kBlastHalfHeight, kBlastHalfHeight), 0.0f);
            fw::Instantiate(DeadEffect, transform()->position() + offset, glm::quat(1, 0, 0, 0));
        }
        MatchLink::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_EXP);
        Flash(kBlastFlashIn, kBlastFlashOut);
        // The archer falls with the last blast, while the tower object still exists; it is needed
        // here to look the player up.
        if (i == kBlasts - 1) {
            if (Player* player = MatchLink::MatchPlayer(*this)) player->RealyDead();
        }
        co_await fw::WaitForSeconds{fw::Random::Range(0.1f, 0.2f)};
    }
    co_await fw::WaitForSeconds{0.15f};
    fw::Destroy(gameObject());
}

}  // namespace fletchwold
