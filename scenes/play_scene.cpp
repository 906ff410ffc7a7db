#include "scenes/play_scene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "battle/character_controller.h"
#include "battle/ingame_effect.h"
#include "battle/level_controller.h"
#include "battle/physics_layers.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "engine/app/scene_loader.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_scaler.h"
#include "scenes/battle_banner_template.h"
#include "scenes/battlefield_actors.h"
#include "scenes/effect_templates.h"
#include "scenes/enemy_templates.h"
#include "scenes/play_hud.h"
#include "scenes/projectile_templates.h"
#include "scenes/tutorial_hint_template.h"

namespace fletchwold {

namespace {

/// The battlefield's layout in world units (the camera shows x from about -8.9 to 8.9, y from -5 to 5).
struct BattlefieldLayout {
    glm::vec3 towerBase{-6.6f, EnemyTemplates::kGroundLine, 0.0f};
    /// The shield stands just in front of the tower.
    glm::vec3 shieldOffset{1.15f, 2.1f, 0.0f};
    glm::vec2 shieldBox{0.9f, 4.2f};
    glm::vec3 obstacleRest{-2.2f, -3.0f, 0.0f};
    glm::vec2 obstacleBox{0.6f, 1.6f};
    /// Where the ropes are tied, above the obstacle's pivot: the top of its stakes.
    float obstacleRopeY = 0.61f;
    /// The ground collider: its top is the walkable line. It reaches far beyond the view, so every arrow
    /// that misses (a strong shot, an arrow of the rain) comes down on it and is removed rather than
    /// falling, and simulating, for ever.
    glm::vec2 groundBox{200.0f, 4.0f};
    /// The aiming area covers the whole view; it sits nearer the camera than every other collider, so a
    /// press anywhere on the field reaches it.
    glm::vec2 aimArea{40.0f, 24.0f};
    float aimAreaDepth = -5.0f;
    int dots = 10;
    /// Half the width of the sky and ground pictures at their own size.
    float backdropHalfWidth = 10.0f;
};

constexpr float kCameraSize = 5.0f;

// Drawing orders: the backdrop far behind, the guides in front of everything in the world.
constexpr int kSkyOrder = -100;
constexpr int kGroundOrder = -60;
constexpr int kPropOrder = -5;
constexpr int kGuideOrder = 200;
constexpr int kMapCount = 10;
// The preview's dot; the press and pointer markers are the same dot drawn larger and fainter.
constexpr const char* kAimDot = "Sprites/Battle/aim_dot";
constexpr float kMarkerPixelsPerUnit = 60.0f;
const fw::Color kMarkerColor{1.0f, 1.0f, 1.0f, 0.45f};
/// The row of dots thins out along the flight by this much per dot, in size and in opacity.
constexpr float kDotFade = 0.05f;

fw::SpritePtr Resized(const std::string& path, float pixelsPerUnit) {
    fw::SpritePtr source = fw::Resources::LoadSprite(path);
    if (!source) return nullptr;
    auto copy = std::make_shared<fw::Sprite>(*source);
    copy->pixelsPerUnit = pixelsPerUnit;
    return copy;
}

fw::SpriteRenderer* Picture(fw::GameObject* object, const std::string& path, int order) {
    auto* sprite = object->AddComponent<fw::SpriteRenderer>();
    sprite->SetSprite(fw::Resources::LoadSprite(path));
    sprite->SetSortingOrder(order);
    return sprite;
}

/// A prop the arrows read by its tag, with its collider on its layer.
fw::GameObject* TaggedProp(const char* name, const char* tag, int layer, const glm::vec3& at,
                           const glm::vec2& box) {
    fw::GameObject* prop = fw::GameObject::Create(name);
    prop->SetTag(tag);
    prop->SetLayer(layer);
    prop->transform()->SetPosition(at);
    prop->AddComponent<fw::BoxCollider2D>()->SetSize(box);
    return prop;
}

fw::Camera* BuildCamera() {
    fw::GameObject* object = fw::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = object->AddComponent<fw::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    // The field is laid out for the reference landscape screen: a squarer one sees more sky and ground,
    // never less of the field's width.
    camera->SetMinimumAspect(fw::CanvasScaler::kReferenceResolution.y /
                             fw::CanvasScaler::kReferenceResolution.x);
    return camera;
}

/// How much the backdrop pictures grow so that they reach both edges of a screen wider than they are
/// (a tall phone held sideways); uniform, so hills and trees keep their shape.
float BackdropScale(const BattlefieldLayout& layout, const fw::Camera& camera) {
    return std::max(1.0f, 0.5f * camera.viewSize().x / layout.backdropHalfWidth);
}

void BuildBackdrop(int map, const fw::Camera& camera) {
    const BattlefieldLayout layout;
    const float scale = BackdropScale(layout, camera);
    const std::string folder = "Sprites/Battle/Map" + std::to_string(map) + "/";
    fw::GameObject* sky = fw::GameObject::Create("Sky");
    sky->transform()->SetLocalScale({scale, scale, 1.0f});
    Picture(sky, folder + "sky", kSkyOrder);
    fw::GameObject* ground = fw::GameObject::Create("Ground");
    ground->SetTag("Ground");
    ground->SetLayer(PhysicsLayers::GROUND);
    ground->transform()->SetPosition({0.0f, EnemyTemplates::kGroundLine, 0.0f});
    // Only the picture grows: the collider keeps its world size.
    fw::GameObject* picture = fw::GameObject::Create("GroundPicture", ground->transform());
    picture->transform()->SetLocalScale({scale, scale, 1.0f});
    Picture(picture, folder + "ground", kGroundOrder);
    auto* box = ground->AddComponent<fw::BoxCollider2D>();
    box->SetSize(layout.groundBox);
    box->SetOffset({0.0f, -layout.groundBox.y * 0.5f});
}

fw::GameObject* BuildShield(const BattlefieldLayout& layout) {
    fw::GameObject* shield = TaggedProp("Shield", "Shield", PhysicsLayers::SHIELD,
                                        layout.towerBase + layout.shieldOffset, layout.shieldBox);
    Picture(shield, "Sprites/Battle/shield", kPropOrder);
    shield->SetActive(false);
    return shield;
}

fw::GameObject* BuildObstacle(const BattlefieldLayout& layout) {
    fw::GameObject* obstacle =
        TaggedProp("Obs", "Obs", PhysicsLayers::OBSTACLE, layout.obstacleRest, layout.obstacleBox);
    // Moved by its tween; a kinematic body follows without simulating.
    obstacle->AddComponent<fw::Rigidbody2D>()->SetIsKinematic(true);
    Picture(obstacle, "Sprites/Battle/obstacle", kPropOrder);
    // Its ropes, tied to its top, carry it: no collider, so arrows pass them.
    fw::GameObject* ropes = fw::GameObject::Create("Ropes", obstacle->transform());
    ropes->transform()->SetLocalPosition({0.0f, layout.obstacleRopeY, 0.0f});
    Picture(ropes, "Sprites/Battle/obstacle_rope", kPropOrder - 1);
    obstacle->SetActive(false);
    return obstacle;
}

fw::SpriteRenderer* Marker(const char* name, fw::Transform* parent) {
    fw::GameObject* object = fw::GameObject::Create(name, parent);
    auto* sprite = object->AddComponent<fw::SpriteRenderer>();
    sprite->SetSprite(Resized(kAimDot, kMarkerPixelsPerUnit));
    sprite->SetColor(kMarkerColor);
    sprite->SetSortingOrder(kGuideOrder);
    return sprite;
}

CharacterController* BuildAiming(const BattlefieldLayout& layout, PlayController* match, Player* player) {
    fw::GameObject* root = fw::GameObject::Create("CharacterController");
    root->SetLayer(PhysicsLayers::AIM_INPUT);
    root->transform()->SetPosition({0.0f, 0.0f, layout.aimAreaDepth});
    auto* area = root->AddComponent<fw::BoxCollider2D>();
    area->SetSize(layout.aimArea);
    area->SetIsTrigger(true);
    auto* aiming = root->AddComponent<CharacterController>();
    aiming->PlayController = match;
    aiming->Character = player;
    const fw::SpritePtr dot = fw::Resources::LoadSprite(kAimDot);
    for (int i = 0; i < layout.dots; ++i) {
        fw::GameObject* object = fw::GameObject::Create("Dots[" + std::to_string(i) + "]", root->transform());
        auto* sprite = object->AddComponent<fw::SpriteRenderer>();
        sprite->SetSprite(dot);
        const float fade = 1.0f - kDotFade * static_cast<float>(i);
        sprite->SetColor({1.0f, 1.0f, 1.0f, fade});
        sprite->SetSortingOrder(kGuideOrder);
        object->transform()->SetLocalScale(glm::vec3(fade, fade, 1.0f));
        object->SetActive(false);
        aiming->Dots.emplace_back(object);
    }
    aiming->SpriteRendererBegin = Marker("SpriteRendererBegin", root->transform());
    aiming->SpriteRendererEnd = Marker("SpriteRendererEnd", root->transform());
    fw::GameObject* lineObject = fw::GameObject::Create("AimLine", root->transform());
    auto* line = lineObject->AddComponent<fw::LineRenderer>();
    line->SetPositionCount(2);
    line->SetStartWidth(0.05f);
    line->SetEndWidth(0.05f);
    line->SetColor(kMarkerColor);
    line->SetSortingOrder(kGuideOrder);
    aiming->AimLine = line;
    aiming->ResetGame();
    return aiming;
}

void BuildPlayScene(fw::Scene&) {
    PhysicsLayers::Setup();
    const BattlefieldLayout layout;
    const int map = std::clamp(DataManager::Instance().MatchData.Stage / 10, 0, kMapCount - 1);

    fw::Camera* camera = BuildCamera();
    BuildBackdrop(map, *camera);
    Tower* tower = BattlefieldActors::BuildTower(nullptr, layout.towerBase);
    fw::GameObject* shield = BuildShield(layout);
    Player* player = BattlefieldActors::BuildPlayer(nullptr, BattlefieldActors::TowerTop(layout.towerBase));
    fw::GameObject* obstacle = BuildObstacle(layout);

    auto* match = fw::GameObject::Create("PlayController")->AddComponent<PlayController>();
    auto* level = fw::GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->PlayController = match;
    level->StandEnemy = EnemyTemplates::STAND;
    level->WalkEnemy = EnemyTemplates::WALK;
    level->Obstacle = obstacle;

    match->LevelController = level;
    match->CharacterController = BuildAiming(layout, match, player);
    match->Tower = tower;
    match->Player = player;
    match->MainCamera = camera;
    match->Shield = shield;
    match->GoTut = TutorialHintTemplate::PATH;
    match->IngameEffect = EffectTemplates::BuildIngameEffect();
    PlayHud::Build(match);
}

}  // namespace

void RegisterPlayScene() {
    ProjectileTemplates::Register();
    EnemyTemplates::Register();
    TutorialHintTemplate::Register();
    BattleBannerTemplate::Register();
    EffectTemplates::Register();
    fw::SceneLoader::Register("Play", BuildPlayScene);
}

}  // namespace fletchwold
