#include "scenes/projectile_templates.h"

#include "battle/arrow.h"
#include "battle/bullet.h"
#include "battle/physics_layers.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "scenes/battle_effect_paths.h"

namespace fletchwold {

namespace {
// The arrow: a thin box along its shaft. A sensor, so it sinks a little into what it strikes (it is
// stopped after the physics step that found the contact) instead of bouncing off.
constexpr glm::vec2 kShaft{0.8f, 0.08f};
/// The trail hangs off the arrow's tail.
constexpr float kTail = -0.42f;
constexpr float kBulletRadius = 0.15f;
constexpr int kProjectileOrder = 40;

fw::SpriteRenderer* AddSprite(fw::GameObject* o, const char* path, int order) {
    auto* sr = o->AddComponent<fw::SpriteRenderer>();
    sr->SetSprite(fw::Resources::LoadSprite(path));
    sr->SetSortingOrder(order);
    return sr;
}

fw::GameObject* BuildArrow(fw::Transform* parent) {
    fw::GameObject* root = fw::GameObject::Create("Arrow", parent);
    root->SetLayer(PhysicsLayers::PLAYER_ARROW);
    auto* arrow = root->AddComponent<Arrow>();
    arrow->Sprite = AddSprite(root, "Sprites/Arrow/0", kProjectileOrder);
    arrow->HeadShotEffect = BattleEffectPaths::HEAD_SHOT;
    auto* body = root->AddComponent<fw::Rigidbody2D>();
    body->SetMass(ProjectileTemplates::kArrowMass);
    body->SetAngularDrag(0.0f);
    body->SetFreezeRotation(true);  // the arrow turns with its velocity, not with what it grazes
    // A rain puts a couple of hundred arrows in the air that can meet nothing but their targets.
    body->SetBallistic(true);
    arrow->Body = body;
    auto* shaft = root->AddComponent<fw::BoxCollider2D>();
    shaft->SetSize(kShaft);
    shaft->SetIsTrigger(true);
    fw::GameObject* trail = fw::GameObject::Create("Trail", root->transform());
    trail->transform()->SetLocalPosition({kTail, 0.0f, 0.0f});
    arrow->Trail = AddSprite(trail, "Sprites/Battle/arrow_trail", kProjectileOrder - 1);
    return root;
}

fw::GameObject* BuildBullet(fw::Transform* parent) {
    fw::GameObject* root = fw::GameObject::Create("Bullet", parent);
    root->SetLayer(PhysicsLayers::ENEMY_ARROW);
    auto* bullet = root->AddComponent<Bullet>();
    bullet->Sprite = AddSprite(root, "Sprites/Battle/bullet", kProjectileOrder);
    bullet->BulletExplo = BattleEffectPaths::HIT;
    bullet->HeadShotEffect = BattleEffectPaths::HEAD_SHOT;
    // Moved by its own code; the dynamic body without gravity is what lets it meet kinematic limbs.
    auto* body = root->AddComponent<fw::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    bullet->Body = body;
    auto* ball = root->AddComponent<fw::CircleCollider2D>();
    ball->SetRadius(kBulletRadius);
    ball->SetIsTrigger(true);
    return root;
}
}  // namespace

void ProjectileTemplates::Register() {
    fw::Templates::Register(ARROW, BuildArrow);
    fw::Templates::Register(BULLET, BuildBullet);
}

}  // namespace fletchwold
