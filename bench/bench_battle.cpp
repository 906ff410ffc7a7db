// The battle as the game runs it headless (the real scenes, templates, behaviours, routines, tweens and
// physics; the null renderer draws nothing):
// - BM_BattlePeakFrame: the costliest frame of a battle: a full field of twelve enemies (six standing,
//   six walking to the tower), an arrow rain kept in the air and 300 arrows stuck in the enemies. Each
//   engine frame is timed alone for its median and 99th percentile; beside it the same scene, copied
//   body for body into a bare Box2D world, is stepped once per frame.
// - BM_WholeBattleStage50: stage 50 from the scene switch to the victory, with a bot that aims by dragging
//   the pointer at the nearest enemy's head, as a player would. Reports game seconds per wall second.
// In both the archer and the tower are made sturdy, so nothing ends the battle early.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "app/application.h"
#include "battle/arrow.h"
#include "battle/character_controller.h"
#include "battle/enemy.h"
#include "battle/level_controller.h"
#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/scene_loader.h"
#include "engine/app/time.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "menus/screen_manager.h"

namespace fletchwold {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr float kSturdy = 1.0e9f;

/// The whole game started headless on a fresh data folder, past the tutorial, in a battle of `stage`.
class HeadlessBattle {
  public:
    explicit HeadlessBattle(int stage) : dir_(std::filesystem::temp_directory_path() / "fw_bench_battle") {
        std::filesystem::remove_all(dir_);
        AppConfig config;
        config.dataDir = dir_.string();
        config.headless = true;
        config.seed = 50;
        app_ = std::make_unique<Application>(config);
        if (!app_->StartUp()) return;
        Preference::Instance().DataGame.IsTutorial = false;
        DataManager::Instance().MatchData.Stage = stage;
        if (!StepUntil([this] { return !Switching() && engine().scenes().current() == "Main"; }, 5.0f))
            return;
        GameController::ScreenManager->OpenStage(ScreenManager::GAME_SCENE::PLAY);
        StepUntil([] { return !Switching(); }, 5.0f);
        match_ = fw::World::Current().FindObjectOfType<PlayController>();
        if (!match_ || match_->GameStatus != GameStatus::PLAY) {
            match_ = nullptr;
            return;
        }
        for (InGameObject* actor : {static_cast<InGameObject*>(match_->Player.Get()),
                                    static_cast<InGameObject*>(match_->Tower.Get())}) {
            actor->MaxHearth = actor->CurrentHearth = kSturdy;
        }
    }
    ~HeadlessBattle() {
        match_ = nullptr;
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    PlayController* match() const { return match_; }
    fw::Engine& engine() { return app_->engine(); }
    void Frame() { engine().StepFrames(1); }

    template <class Condition>
    bool StepUntil(Condition done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

  private:
    static bool Switching() {
        const ScreenManager* screens = GameController::ScreenManager.Get();
        return !screens || screens->switching();
    }

    std::filesystem::path dir_;
    std::unique_ptr<Application> app_;
    PlayController* match_ = nullptr;
};

std::vector<fw::BoxCollider2D*> LimbsOf(Enemy& enemy) {
    std::vector<fw::BoxCollider2D*> limbs;
    for (fw::BoxCollider2D* box : enemy.gameObject()->GetComponentsInChildren<fw::BoxCollider2D>()) {
        const std::string& tag = box->gameObject()->tag();
        if (tag == "Head" || tag == "Body" || tag == "Hand" || tag == "Leg") limbs.push_back(box);
    }
    return limbs;
}

std::vector<Arrow*> FlyingArrows() {
    std::vector<Arrow*> flying;
    for (Arrow* arrow : fw::World::Current().FindObjectsOfType<Arrow>()) {
        const auto* shaft = arrow->GetComponent<fw::BoxCollider2D>();
        if (arrow->IsFly && shaft && shaft->enabled()) flying.push_back(arrow);
    }
    return flying;
}

/// The bodies of our world copied into a bare one, with the same layer filter; every frame the bare
/// bodies take our bodies' poses, velocities and sleep, then the bare world steps.
class BareCopy {
  public:
    explicit BareCopy(fw::PhysicsSystem& ours) : ours_(ours), world_(ours.world().GetGravity()) {
        for (int a = 0; a < fw::LayerCollisionMatrix::kLayerCount; ++a) {
            for (int b = 0; b < fw::LayerCollisionMatrix::kLayerCount; ++b) {
                if (ours.GetIgnoreLayerCollision(a, b)) filter_.SetIgnore(a, b, true);
            }
        }
        world_.SetContactFilter(&filter_);
        world_.SetContactListener(&listener_);
    }

    /// Brings the bare world to our world's state: new bodies are copied, gone ones removed.
    void Sync() {
        std::map<const b2Body*, b2Body*> next;
        for (const b2Body* body = ours_.world().GetBodyList(); body; body = body->GetNext()) {
            auto found = copies_.find(body);
            b2Body* copy = found != copies_.end() ? found->second : Copy(*body);
            if (found != copies_.end()) copies_.erase(found);
            next[body] = copy;
            if (copy->IsEnabled() != body->IsEnabled()) copy->SetEnabled(body->IsEnabled());
            if (!body->IsEnabled()) continue;
            if (copy->GetType() != body->GetType()) copy->SetType(body->GetType());
            // Kinematic limbs follow the animation by being placed, as ours are.
            if (copy->GetTransform().p != body->GetPosition() || copy->GetAngle() != body->GetAngle())
                copy->SetTransform(body->GetPosition(), body->GetAngle());
            copy->SetLinearVelocity(body->GetLinearVelocity());
            copy->SetAngularVelocity(body->GetAngularVelocity());
            copy->SetAwake(body->IsAwake());
        }
        for (auto& [gone, copy] : copies_) world_.DestroyBody(copy);
        copies_ = std::move(next);
    }

    void Step() {
        world_.Step(fw::Time::kFixedDeltaTime, fw::PhysicsSystem::kVelocityIterations,
                    fw::PhysicsSystem::kPositionIterations);
    }

  private:
    class Listener : public b2ContactListener {
      public:
        void BeginContact(b2Contact*) override { ++begun; }
        int begun = 0;
    };

    b2Body* Copy(const b2Body& body) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        def.linearVelocity = body.GetLinearVelocity();
        def.angularVelocity = body.GetAngularVelocity();
        def.gravityScale = body.GetGravityScale();
        def.fixedRotation = body.IsFixedRotation();
        def.bullet = body.IsBullet();
        def.awake = body.IsAwake();
        def.enabled = body.IsEnabled();
        def.allowSleep = body.IsSleepingAllowed();
        b2Body* copy = world_.CreateBody(&def);
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            copy->CreateFixture(&fixture);
        }
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
        return copy;
    }

    fw::PhysicsSystem& ours_;
    b2World world_;
    fw::LayerCollisionMatrix filter_;
    Listener listener_;
    std::map<const b2Body*, b2Body*> copies_;
};

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const size_t at =
        std::min(samples.size() - 1, static_cast<size_t>(fraction * (samples.size() - 1) + 0.5));
    return samples[at];
}

constexpr int kPeakStanding = 6;
constexpr int kPeakWalking = 6;
constexpr int kPeakStuck = 300;
/// A rain looses its 80 arrows over 1.6 s; the next one starts as the last volley leaves, so about one
/// rain is always in the air.
constexpr int kRainEveryFrames = 96;

/// Twelve sturdy enemies, 300 arrows stuck in their limbs through the arrows' own contact step.
bool BuildPeak(HeadlessBattle& battle) {
    PlayController* match = battle.match();
    LevelController* level = match->LevelController.Get();
    level->ResetGame();  // the field is filled by hand; the waves would end the battle
    const int stage = DataManager::Instance().MatchData.Stage;
    const int hard = DataManager::Instance().GetHardLevel(stage);
    for (int i = 0; i < kPeakStanding; ++i) level->CreateStandEnemy(stage, hard, false);
    for (int i = 0; i < kPeakWalking; ++i) level->CreateWalkEnemy(stage, hard);
    std::vector<Enemy*> enemies = fw::World::Current().FindObjectsOfType<Enemy>();
    for (Enemy* enemy : enemies) enemy->MaxHearth = enemy->CurrentHearth = kSturdy;
    battle.StepUntil([] { return false; }, 2.0f);  // the entrances end, the walkers set off
    if (enemies.size() < static_cast<size_t>(kPeakStanding + kPeakWalking)) return false;
    Player* player = match->Player.Get();
    for (int i = 0; i < kPeakStuck; ++i) {
        player->OnShoot(200.0f);
        Enemy& enemy = *enemies[static_cast<size_t>(i) % enemies.size()];
        const std::vector<fw::BoxCollider2D*> limbs = LimbsOf(enemy);
        if (limbs.empty()) return false;
        fw::BoxCollider2D* limb = limbs[static_cast<size_t>(i / enemies.size()) % limbs.size()];
        for (Arrow* arrow : FlyingArrows()) {
            const glm::vec2 at = limb->bounds().center();
            arrow->transform()->SetPosition({at.x, at.y, 0.0f});
            arrow->OnTriggerEnter2D(limb);
        }
    }
    battle.Frame();
    return FlyingArrows().empty();
}

void BM_BattlePeakFrame(benchmark::State& state) {
    HeadlessBattle battle(50);
    if (!battle.match() || !BuildPeak(battle)) {
        state.SkipWithError("the battle did not start");
        return;
    }
    Player* player = battle.match()->Player.Get();
    fw::PhysicsSystem* physics = fw::PhysicsSystem::Current();
    BareCopy bare(*physics);
    std::vector<double> ours, box2d;
    size_t flyingSum = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kRainEveryFrames == 0) player->Fire100Arrows();
        bare.Sync();  // untimed: the same scene as ours before this frame
        Clock::time_point start = Clock::now();
        bare.Step();
        box2d.push_back(Seconds(start));
        start = Clock::now();
        battle.Frame();
        ours.push_back(Seconds(start));
        flyingSum += FlyingArrows().size();
    }
    state.counters["frame_median_us"] = Percentile(ours, 0.5) * 1e6;
    state.counters["frame_p99_us"] = Percentile(ours, 0.99) * 1e6;
    state.counters["box2d_median_us"] = Percentile(box2d, 0.5) * 1e6;
    state.counters["box2d_p99_us"] = Percentile(box2d, 0.99) * 1e6;
    state.counters["ratio_median"] = Percentile(ours, 0.5) / Percentile(box2d, 0.5);
    state.counters["flying"] = static_cast<double>(flyingSum) / static_cast<double>(ours.size());
    state.counters["stuck"] = static_cast<double>(battle.match()->ListProjectiles.size());
    int simulated = 0, awake = 0;
    for (const b2Body* body = physics->world().GetBodyList(); body; body = body->GetNext()) {
        simulated += body->IsEnabled() ? 1 : 0;
        awake += body->IsEnabled() && body->IsAwake() ? 1 : 0;
    }
    state.counters["bodies"] = physics->world().GetBodyCount();
    state.counters["simulated"] = simulated;
    state.counters["awake"] = awake;
}
BENCHMARK(BM_BattlePeakFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

/// Drags the pointer as a player aiming at the nearest enemy's head would: press, drag at a fixed angle
/// to read the preview's launch, then lengthen the drag to the strength that reaches the head, release.
class AimingBot {
  public:
    explicit AimingBot(HeadlessBattle& battle) : battle_(battle) {}

    void Shoot() {
        PlayController* match = battle_.match();
        CharacterController* aiming = match->CharacterController.Get();
        const fw::BoxCollider2D* head = NearestHead();
        fw::Camera* camera = fw::Camera::main();
        if (!aiming || !head || !camera || aiming->Dots.size() < 3) return;
        const glm::vec3 pressAt = camera->WorldToScreenPoint({kPressPoint, 0.0f});
        const glm::vec2 press(pressAt.x, pressAt.y);
        const glm::vec2 back = -glm::vec2(std::cos(kAim), std::sin(kAim));
        const auto dragTo = [&](float length) {
            const glm::vec3 end = camera->WorldToScreenPoint({kPressPoint + back * length, 0.0f});
            return glm::vec2(end.x, end.y);
        };
        Pointer(fw::PointerEventKind::Press, press);
        const glm::vec2 probe = dragTo(kProbeLength);
        Pointer(fw::PointerEventKind::Move, probe);
        if (!aiming->Dots[2] || !aiming->Dots[2]->activeSelf()) {
            Pointer(fw::PointerEventKind::Release, press);  // cancelled: too short to shoot
            return;
        }
        const glm::vec2 d0 = Position(*aiming->Dots[0]), d1 = Position(*aiming->Dots[1]);
        const glm::vec2 d2 = Position(*aiming->Dots[2]);
        const float dt = CharacterController::kDotInterval;
        const float gravity = (d2.y - 2.0f * d1.y + d0.y) / (dt * dt);
        const glm::vec2 velocity = (d1 - d0) / dt - glm::vec2(0.0f, 0.5f * gravity * dt);
        const glm::vec2 to = head->bounds().center() - d0;
        const float angle = std::atan2(velocity.y, velocity.x), c = std::cos(angle);
        const float lift = to.x * std::tan(angle) - to.y;
        if (to.x <= 0.0f || lift <= 0.0f || gravity >= 0.0f) {
            Pointer(fw::PointerEventKind::Release, press);
            return;
        }
        const float speed = std::sqrt(-gravity * to.x * to.x / (2.0f * c * c * lift));
        const float strength = aiming->CalcuForce() * speed / glm::length(velocity);
        const glm::vec2 end = dragTo(std::clamp(strength, 60.0f, 400.0f) / 100.0f);
        Pointer(fw::PointerEventKind::Move, end);
        Pointer(fw::PointerEventKind::Release, end);
        ++shots;
    }

    int shots = 0;

  private:
    static constexpr glm::vec2 kPressPoint{0.0f, 0.0f};
    static constexpr float kAim = 0.35f;  // radians above the horizon, about 20 degrees
    static constexpr float kProbeLength = 1.5f;

    static glm::vec2 Position(const fw::GameObject& dot) {
        const glm::vec3 p = dot.transform()->position();
        return {p.x, p.y};
    }

    /// Each pointer event takes one frame, as the driver's do.
    void Pointer(fw::PointerEventKind kind, const glm::vec2& at) {
        fw::Input::QueuePointer(kind, at.x, at.y);
        battle_.Frame();
    }

    const fw::BoxCollider2D* NearestHead() const {
        const fw::BoxCollider2D* best = nullptr;
        float bestX = 1.0e9f;
        for (Enemy* enemy : fw::World::Current().FindObjectsOfType<Enemy>()) {
            if (enemy->IsDead) continue;
            for (fw::BoxCollider2D* limb : LimbsOf(*enemy)) {
                if (limb->gameObject()->tag() != "Head" || !limb->enabled()) continue;
                const float x = limb->bounds().center().x;
                if (x < bestX) best = limb, bestX = x;
            }
        }
        return best;
    }

    HeadlessBattle& battle_;
};

void BM_WholeBattleStage50(benchmark::State& state) {
    constexpr float kLongestBattle = 600.0f;  // game seconds
    constexpr float kShotEvery = 0.7f;
    double gameSeconds = 0.0, wallSeconds = 0.0;
    int shots = 0, won = 0;
    for (auto _ : state) {
        HeadlessBattle battle(50);
        if (!battle.match()) {
            state.SkipWithError("the battle did not start");
            return;
        }
        AimingBot bot(battle);
        const double startTime = fw::Time::time();
        const Clock::time_point start = Clock::now();
        double nextShot = startTime;
        while (battle.match()->GameStatus == GameStatus::PLAY &&
               fw::Time::time() - startTime < kLongestBattle) {
            if (fw::Time::time() >= nextShot) {
                bot.Shoot();
                nextShot = fw::Time::time() + kShotEvery;
            } else {
                battle.Frame();
            }
        }
        wallSeconds += Seconds(start);
        gameSeconds += fw::Time::time() - startTime;
        shots += bot.shots;
        won += DataManager::Instance().MatchData.IsWin ? 1 : 0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["battle_game_s"] = gameSeconds / n;
    state.counters["battle_wall_ms"] = wallSeconds / n * 1e3;
    state.counters["times_real_time"] = gameSeconds / wallSeconds;
    state.counters["shots"] = shots / n;
    state.counters["won"] = won / n;
}
BENCHMARK(BM_WholeBattleStage50)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace fletchwold
