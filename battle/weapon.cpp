/*
 * Computes a shot's numbers afresh on each call from the template, the stored level and, for
 * damage, the owner's items, so nothing needs refreshing when equipment changes.
 */
#include "battle/weapon.h"

#include <algorithm>

#include "battle/character.h"
#include "battle/character_shooting.h"
#include "core/cut_towards_zero.h"

namespace fletchwold {

void Weapon::SetupWeapon(int level) {
    // Stored before the timers are set up, so whatever they ask of this weapon answers for the new
    // level.
    _weaponLevel = level;
    for (const auto& shooting : CharacterShooting) {
        if (shooting) shooting->Setup(this);
    }
}

float Weapon::GetDamage() const {
    const float level = static_cast<float>(_weaponLevel);
    float damage = WeaponInfo.Damage + WeaponInfo.InscreaseDamage * level;
    if (const fletchwold::Character* owner = Character.Get()) {
        for (const auto* item : {&owner->Bow, &owner->Ring, &owner->Armor}) {
            if (!*item) continue;
            const fletchwold::CharacterProperty& p = (*item)->CharacterProperty;
            // Bonuses grow with the item's own level, not the weapon's.
            damage += p.BonusDamage + p.InscreaseBonusDamage * static_cast<float>((*item)->Level);
        }
    }
    return damage;
}

float Weapon::GetFireRate() const {
    // With 1.0 s, 0.05 off per level and a floor of 0.6, level 10 gives 0.6, not 0.5.
    return std::max(
        WeaponInfo.AttackSpeed - WeaponInfo.InscreaseAttackSpeed * static_cast<float>(_weaponLevel),
        WeaponInfo.MaxAttackSpeed);
}

int Weapon::GetBulletAmount() const {
    return WeaponInfo.BulletAmount +
           CutTowardsZero(WeaponInfo.InscreaseBulletAmount * static_cast<float>(_weaponLevel));
}

}  // namespace fletchwold
