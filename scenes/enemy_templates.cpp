#include "scenes/enemy_templates.h"

#include <string>
#include <string_view>

#include "battle/enemy.h"
#include "battle/physics_layers.h"
#include "engine/object/templates.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "scenes/battle_effect_paths.h"

namespace fletchwold {

namespace {
static_assert(std::string_view(ArcherTemplate::FIGHT_EVENT) == Enemy::kFightEvent,
              "the enemy strikes on the fight clip's event");

// Enemies are drawn a little smaller than the player's archer, who stands closer to the viewer.
constexpr float kEnemyScale = 0.8f;
// The reach of a walker: a trigger just ahead of its feet that meets the tower's wall.
constexpr glm::vec2 kReachSize{0.5f, 1.6f};
constexpr glm::vec2 kReachOffset{0.45f, 0.8f};
constexpr int kPatchOrder = -2;
// A standing enemy's grid point is its hip: the top row then keeps its head below the top bar and the
// bottom row its ground patch above the ground.
constexpr float kStandRootAboveFeet = ArcherTemplate::kHipHeight;

ArcherDef EnemyDef() {
    ArcherDef def;
    def.Side = InGameType::ENEMY;
    def.FacingLeft = true;
    def.Scale = kEnemyScale;
    def.HasBowTimer = true;
    def.HpFill = "Sprites/Battle/hp_fill_enemy";
    def.DeadEffect = BattleEffectPaths::EXPLOSION;
    def.HitEffect = BattleEffectPaths::HIT;
    // A shot costs a level-0 archer 0.3 of its 8 health on the body (3 on the head); a level-99 one
    // hits ten times harder. Shots come every 4 s at first, every 1.8 s from level 73.
    def.WeaponInfo.Damage = 0.3f;
    def.WeaponInfo.InscreaseDamage = 0.03f;
    def.WeaponInfo.BulletAmount = 1;
    def.WeaponInfo.AttackSpeed = 4.0f;
    def.WeaponInfo.InscreaseAttackSpeed = 0.03f;
    def.WeaponInfo.MaxAttackSpeed = 1.8f;
    def.DelayShooting = 2.0f;
    return def;
}

/// The enemy side's colours over an outfit's part (a picture sharing the part's pivot), drawn just above it:
/// outfit 0 is also the unequipped hero, and the band and sash tell the sides apart.
void TeamMark(fw::SpriteRenderer* partSprite, const char* name, const char* sprite) {
    if (partSprite == nullptr) return;
    fw::GameObject* mark = fw::GameObject::Create(name, partSprite->transform());
    auto* renderer = mark->AddComponent<fw::SpriteRenderer>();
    renderer->SetSprite(fw::Resources::LoadSprite(sprite));
    renderer->SetSortingOrder(partSprite->sortingOrder() + 1);
}

Enemy* BuildEnemy(fw::Transform* parent, const ArcherDef& def) {
    Enemy* enemy = ArcherTemplate::Build<Enemy>("Enemy", parent, def);
    enemy->FightEffect = BattleEffectPaths::SLASH;
    TeamMark(enemy->SRHead.Get(), "TeamBand", "Sprites/Archer/Enemy/band");
    TeamMark(enemy->SRFrontBody.Get(), "TeamSash", "Sprites/Archer/Enemy/sash");
    return enemy;
}
}  // namespace

ArcherDef EnemyTemplates::StandDef() {
    ArcherDef def = EnemyDef();
    // Two body hits of the plain bow at level 0 (health 40 on screen), 64 at level 99.
    def.CharacterInfo.Hp = 4.0f;
    def.CharacterInfo.IncreaseHp = 0.6f;
    def.RootAboveFeet = kStandRootAboveFeet;
    return def;
}

ArcherDef EnemyTemplates::WalkDef() {
    ArcherDef def = EnemyDef();
    def.CharacterInfo.Hp = 5.0f;
    def.CharacterInfo.IncreaseHp = 0.7f;
    // About 25 s from the entry to the tower at first, quicker as the walk goes on.
    def.CharacterInfo.Speed = 0.45f;
    def.CharacterInfo.Acceleration = 0.01f;
    return def;
}

void EnemyTemplates::Register() {
    fw::Templates::Register(STAND, [](fw::Transform* parent) {
        fw::BuildScope scope;
        Enemy* enemy = BuildEnemy(parent, StandDef());
        fw::GameObject* patch = fw::GameObject::Create("SPBase", enemy->transform());
        patch->transform()->SetLocalPosition({0.0f, -kStandRootAboveFeet, 0.0f});
        auto* sprite = patch->AddComponent<fw::SpriteRenderer>();
        sprite->SetSprite(fw::Resources::LoadSprite("Sprites/Battle/ground_patch"));
        sprite->SetSortingOrder(kPatchOrder);
        enemy->SPBase = sprite;
        return enemy->gameObject();
    });
    fw::Templates::Register(WALK, [](fw::Transform* parent) {
        fw::BuildScope scope;
        Enemy* enemy = BuildEnemy(parent, WalkDef());
        enemy->transform()->SetLocalPosition({kWalkEntryX, kGroundLine, 0.0f});
        // The reach sits on the root, so the enemy itself hears that it met the tower.
        fw::GameObject* root = enemy->gameObject();
        root->SetLayer(PhysicsLayers::ENEMY_REACH);
        // A sensor only reports contacts with a dynamic body on one side, and the tower's wall is static:
        // the reach is a weightless dynamic body that the walk carries along.
        auto* body = root->AddComponent<fw::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetFreezeRotation(true);
        auto* reach = root->AddComponent<fw::BoxCollider2D>();
        reach->SetSize(kReachSize);
        reach->SetOffset(kReachOffset);
        reach->SetIsTrigger(true);
        return enemy->gameObject();
    });
}

}  // namespace fletchwold
