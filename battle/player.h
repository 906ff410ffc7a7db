#pragma once
#include "battle/character.h"

namespace fletchwold {

/// The player's archer: dressed and strengthened by the equipped items, with a mana pool for the battle
/// skills, the arrow rain, and a death that first offers the second chance. Keeps its health and mana
/// on the battle screen up to date.
class Player : public Character {
  public:
    /// Ten times what the screen shows is what health is held at; the battle screen shows this factor.
    static constexpr float kDisplayScale = 10.0f;
    /// Arrows of one arrow rain, in volleys of kRainVolley.
    static constexpr int kRainArrows = 80;
    static constexpr int kRainVolley = 10;

    void SetUpCharacter(int level) override;
    void AddHP(float hp) override;
    void AddMana(float mana) override;
    /// Looses the arrows and counts one shot, however many arrows it fires.
    void OnShoot(float force) override;
    void TakeHp(float damage, IDamageable* cause, bool textEff) override;
    /// The death vibration, then the second chance if one is left, else the collapse.
    void RealyDead() override;

    /// Sum over the equipped items of their mana bonus at their level, each cut towards zero.
    int GetManaBonus() const;
    /// Health slider and text of the battle screen.
    void UpdatePlayerUi();
    /// Alive again at full health (the second chance).
    void SetFullHP();
    /// The declined second chance: the archer that fell now collapses.
    void GameOver();
    /// Starts the arrow rain.
    void Fire100Arrows();

    std::string TypeName() const override { return "Player"; }

  protected:
    /// Takes the equipped items from the saved game and dresses the archer with them.
    void Awake() override;

  private:
    fw::Routine _Fire100Arrows();
    void UpdateManaUi();
};

}  // namespace fletchwold
