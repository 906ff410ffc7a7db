#pragma once
#include <vector>

#include "battle/in_game_type.h"
#include "battle/weapon_info.h"
#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fletchwold {

class Character;
class CharacterShooting;

/// Turns an archer's level and equipment into the numbers of a shot: damage, the interval between
/// automatic shots and the bullets per gun. Its shooting components are the timers.
class Weapon : public BaseController {
  public:
    /// The owning archer.
    fw::Ref<fletchwold::Character> Character;
    fletchwold::WeaponInfo WeaponInfo;
    /// The weapon's timers, set up in order.
    std::vector<fw::Ref<fletchwold::CharacterShooting>> CharacterShooting;
    /// The side its projectiles hurt.
    fletchwold::InGameType InGameTarget = fletchwold::InGameType::ENEMY;

    /// Stores the level and sets up every timer.
    virtual void SetupWeapon(int level);
    /// Damage at the level plus the owner's item bonuses at their levels (no truncation).
    virtual float GetDamage() const;
    /// Seconds between shots: the level's interval, never below MaxAttackSpeed.
    float GetFireRate() const;
    /// Bullets per gun: BulletAmount plus the level's growth cut towards zero.
    int GetBulletAmount() const;

    int WeaponLevel() const { return _weaponLevel; }

    std::string TypeName() const override { return "Weapon"; }

  protected:
    int _weaponLevel = 0;
};

}  // namespace fletchwold
