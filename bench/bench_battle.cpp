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

#include <vector>

#include "battle/level_controller.h"
#include "bench/aiming_bot.h"
#include "bench/bare_box2d_copy.h"
#include "bench/headless_battle.h"
#include "engine/app/time.h"
#include "engine/physics/physics_system.h"

namespace fletchwold::bench {
namespace {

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
    if (battle.match()) battle.MakeSturdy();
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
    for (b2Body* body = physics->world().GetBodyList(); body; body = body->GetNext()) {
        simulated += BareCopy::InSimulation(*body) ? 1 : 0;
        awake += BareCopy::InSimulation(*body) && body->IsAwake() ? 1 : 0;
    }
    state.counters["bodies"] = physics->world().GetBodyCount();
    state.counters["simulated"] = simulated;
    state.counters["awake"] = awake;
}
BENCHMARK(BM_BattlePeakFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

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
        battle.MakeSturdy();
        AimingBot bot(battle);
        const Clock::time_point start = Clock::now();
        gameSeconds += battle.PlayOut([&bot] { bot.Shoot(); }, kShotEvery, kLongestBattle);
        wallSeconds += Seconds(start);
        won += DataManager::Instance().MatchData.IsWin ? 1 : 0;
        shots += bot.shots;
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
}  // namespace fletchwold::bench
