/*
 * Assembles the player's archer and tower and gives each its start values, its effect paths and
 * its place. The archer goes through the shared ArcherTemplate, driven by a filled ArcherDef,
 * while the tower is put together here part by part. Both builders take a world position, and
 * TowerTop turns a tower's base into the matching feet position for the archer.
 */
#include "scenes/battlefield_actors.h"

#include "battle/hp_bar.h"
#include "battle/physics_layers.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "scenes/archer_template.h"
#include "scenes/battle_effect_paths.h"
#include "scenes/hp_bar_template.h"

namespace fletchwold {

namespace {
// The tower's picture is 1.7 x 3.8 units with its base at the pivot; the archer stands on its top
// between the battlements.
constexpr float kTowerStandHeight = 3.55f;
constexpr glm::vec2 kTowerBody{1.3f, 3.5f};
// The tower's own bar hangs under its battlements, clear of the archer standing above.
constexpr float kTowerBarHeight = 2.42f;
constexpr glm::vec2 kTowerBarSize{1.6f, 0.24f};
constexpr int kTowerOrder = -10;  // behind the archer standing on it

}  // namespace

CharacterInfo BattlefieldActors::PlayerInfo() {
    CharacterInfo info;
    info.Hp = static_cast<float>(DataManager::BaseHP);
    return info;
}

WeaponInfo BattlefieldActors::PlayerWeapon() {
    WeaponInfo weapon;
    weapon.Damage = static_cast<float>(DataManager::BaseDamage);
    return weapon;
}

// Only the height changes: a base at (2, -1, 0) gives feet at (2, 2.55, 0).
glm::vec3 BattlefieldActors::TowerTop(const glm::vec3& base) {
    return base + glm::vec3(0.0f, kTowerStandHeight, 0.0f);
}

Player* BattlefieldActors::BuildPlayer(fw::Transform* parent, const glm::vec3& feet) {
    // The def must be complete before Build is called, because the archer is made from it there;
    // only the position is set afterwards.
    ArcherDef def;
    def.Side = InGameType::PLAYER;
    def.CharacterInfo = PlayerInfo();
    def.WeaponInfo = PlayerWeapon();
    def.HpFill = "Sprites/Battle/hp_fill_player";
    def.DeadEffect = BattleEffectPaths::EXPLOSION;
    def.HitEffect = BattleEffectPaths::HIT;
    Player* player = ArcherTemplate::Build<Player>("Player", parent, def);
    // This is a world position, so the archer stands at the given feet wherever its parent is.
    player->transform()->SetPosition(feet);
    return player;
}

Tower* BattlefieldActors::BuildTower(fw::Transform* parent, const glm::vec3& base) {
    fw::BuildScope scope;
    fw::GameObject* root = fw::GameObject::Create("Tower", parent);
    root->transform()->SetPosition(base);
    auto* tower = root->AddComponent<Tower>();
    tower->InGameType = InGameType::TOWER;
    tower->DeadEffect = BattleEffectPaths::EXPLOSION;
    tower->HitEffect = BattleEffectPaths::HIT;
    auto* picture = root->AddComponent<fw::SpriteRenderer>();
    picture->SetSprite(fw::Resources::LoadSprite("Sprites/Battle/tower"));
    picture->SetSortingOrder(kTowerOrder);
    tower->Sprite = picture;

    // The collider sits on a child, so the tag and layer belong to the wall alone and the root
    // keeps its own.
    fw::GameObject* wall = fw::GameObject::Create("TowerBody", root->transform());
    wall->SetTag("Tower");
    wall->SetLayer(PhysicsLayers::TOWER);
    // Raising the wall by half its height, 1.75, makes the box reach from the base up to 3.5,
    // which stays 0.05 below the archer's feet at 3.55.
    wall->transform()->SetLocalPosition({0.0f, kTowerBody.y * 0.5f, 0.0f});
    wall->AddComponent<fw::BoxCollider2D>()->SetSize(kTowerBody);

    tower->HpBar = HpBarTemplate::Build(root->transform(), {0.0f, kTowerBarHeight, 0.0f}, kTowerBarSize,
                                        "Sprites/Battle/hp_fill_tower");
    return tower;
}

}  // namespace fletchwold
