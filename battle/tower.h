#pragma once
#include "battle/in_game_object.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace fw {
class SpriteRenderer;
}

namespace fletchwold {

class HPBar;

/// The player's tower: health from its upgrade level, no skills, a red flash when hit, no damage while
/// the shield is up, and a ten-blast destruction that brings the archer down with it.
class Tower : public InGameObject {
  public:
    fw::Ref<fletchwold::HPBar> HpBar;
    /// The tower's picture, tinted when hit.
    fw::Ref<fw::SpriteRenderer> Sprite;

    void OnHit(float damage, IDamageable* cause) override;
    /// Full health from the saved tower level (`level` is not read).
    virtual void SetUpTower(int level);
    virtual void TakeHp(float damage, IDamageable* cause, bool textEff);
    virtual void OnDead(bool byHit, IDamageable* cause);
    virtual void RealyDead();

    /// Alive again at full health (the second chance).
    void SetFullHP();
    /// Health up to MaxHearth (the repair skill).
    void AddHP(float hp);
    /// The declined second chance: the fallen tower is destroyed.
    void OnGameOver();
    /// Active again at full health.
    void Restart();

    std::string TypeName() const override { return "Tower"; }

  private:
    void UpdatePlayerUi();
    void Flash(float in, float out);
    fw::Routine _Dead();
};

}  // namespace fletchwold
