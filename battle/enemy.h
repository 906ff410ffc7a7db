#pragma once
#include <glm/glm.hpp>
#include <string>

#include "battle/character.h"
#include "engine/object/ref.h"

namespace fw {
class Collider2D;
class SpriteRenderer;
}  // namespace fw

namespace fletchwold {

/// An enemy archer: a Character without equipment or skills. Walkers come in from the right and walk
/// towards the tower, standing enemies drop in at a grid place of their own (some are bosses). Half a
/// second before each shot of its weapon's timer it stops and draws, at the shot it fires at the
/// player's archer with a strength that grows with the distance, then walks on. A walker that reaches
/// the tower stops for good and strikes it with its blade. Main thread only.
class Enemy : public Character {
  public:
    /// The ground patch under a standing enemy, faded in on its entrance; may be empty.
    fw::Ref<fw::SpriteRenderer> SPBase;
    /// Template of the slash shown at each blade strike; empty for none.
    std::string FightEffect;
    /// Reached the tower: no more walking, aiming or shooting, only blade strikes.
    bool IsStop = false;
    /// 1: the shot's strength follows the distance to the player.
    int SmartLevel = 0;
    /// Bobs up and down between heights -3 and 3.
    bool IsYoyoMove = false;
    /// Set by the spawner before the set-up.
    bool IsBoss = false;

    /// Heights of a bobbing enemy's path, and the height a standing enemy drops in from.
    static constexpr float kYoyoLow = -3.0f;
    static constexpr float kYoyoHigh = 3.0f;
    static constexpr float kDropHeight = 7.0f;
    /// The handler name under which the "fight" animation's event strikes (OnFight).
    static constexpr const char* kFightEvent = "OnFight";

    /// Character's set-up, then the walking speed of the template.
    void SetUpCharacter(int level) override;
    /// Stops and draws for the coming shot.
    void OnPrepareShoot() override;
    /// Shoots at the player's archer and walks on.
    void OnStartShoot() override;
    /// One blade strike on the tower (the "fight" animation's event).
    void OnFight();
    /// The entrance of a standing enemy on a stage of difficulty `hardLevel`.
    void Appear(int hardLevel);

    // The match sets the enemies to idle when the battle is lost.
    using Character::SetTrigger;

    float MoveSpeed() const { return _moveSpeed; }
    float ScaleSpeed() const { return _scaleSpeed; }
    float TargetT() const { return _targetT; }

    std::string TypeName() const override { return "Enemy"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;
    void Update() override;
    /// Reaching the tower.
    void OnTriggerEnter2D(fw::Collider2D* other) override;

  private:
    void UpdateMove();
    /// The end of the entrance's drop.
    void OnAppearDone();
    /// The enemy may draw or shoot: not at the tower, not stunned, the match in play with a player, and
    /// no tutorial waiting for the player's first arrow.
    bool CanShoot() const;

    float _moveSpeed = 0.0f;
    float _moveAccel = 0.0f;
    glm::vec2 _orient{1.0f, 0.0f};
    float _targetT = 0.0f;
    float _scaleSpeed = 1.0f;
};

}  // namespace fletchwold
