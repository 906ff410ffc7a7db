#pragma once
#include <glm/glm.hpp>

#include "battle/character_info.h"
#include "battle/weapon_info.h"

namespace fw {
class Transform;
}

namespace fletchwold {

class Player;
class Tower;

/// The player's archer and tower of the battlefield, for the battle scene to place.
class BattlefieldActors {
  public:
    /// The player's archer: base health and damage; the equipment adds the rest.
    static fletchwold::CharacterInfo PlayerInfo();
    static fletchwold::WeaponInfo PlayerWeapon();
    /// Where the archer's feet go on a tower whose base stands at `base`.
    static glm::vec3 TowerTop(const glm::vec3& base);

    /// The archer `Player` under `parent`, its feet at `feet`; dressed from the saved equipment when it
    /// awakes.
    static fletchwold::Player* BuildPlayer(fw::Transform* parent, const glm::vec3& feet);
    /// The tower `Tower` under `parent`, its base at `base`: the picture, a solid collider part tagged
    /// "Tower" on the tower layer, its health bar and its explosions.
    static fletchwold::Tower* BuildTower(fw::Transform* parent, const glm::vec3& base);
};

}  // namespace fletchwold
