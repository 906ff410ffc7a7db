// A late game as a player plays it: a saved game of 2,000 items with the best gear worn and mana bottles
// in hand, loaded from its data folder, at stage 50 and stage 100, played to the end by a bot that
// shoots at the heads and uses the skills and bottles as the project's autoplay bot does (a rain
// whenever three enemies stand, a heal, a repair or the shield when due) and drinks its spare bottles
// for rains; run again raining on two enemies, where rains overlap most. Every engine frame is timed in
// this thread's CPU time; before it, the same bodies, copied into a bare Box2D world, are stepped once
// and timed the same way. The CPU the game's other threads
// spend during the battle (the texture warm-up's reader) is added to the game's time.
// Reports the battle's game seconds per CPU second of the game's frames, the costliest second (the
// 60 frames with the highest median) and the costliest frame, each beside the bare world's.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "battle/skill_item.h"
#include "battle/ui_play.h"
#include "bench/aiming_bot.h"
#include "bench/bare_box2d_copy.h"
#include "bench/headless_battle.h"
#include "engine/app/time.h"
#include "engine/physics/physics_system.h"
#include "engine/ui/button.h"
#include "tests/core/used_game.h"

namespace fletchwold::bench {
namespace {

constexpr int kItems = 2000;
constexpr int kManaBottles = 20;
constexpr int kBottlesKeptForRescue = 5;
constexpr int kTowerLevel = 150;
constexpr int kFramesPerSecond = 60;

/// The saved game of a player near the end of the map: every stage open, a full inventory.
DataGame LateGame() {
    DataGame game = UsedGame(kItems);
    game.PlayerInfo.ManaBotle = kManaBottles;
    game.PlayerInfo.TowerLevel = kTowerLevel;
    for (StageInfo& stage : game.ListStages) stage.IsOpen = true;
    return game;
}

/// The worn bow, armour and ring become five-star items at their highest level.
void WearTopGear() {
    PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    for (PropertyType type : {PropertyType::ARMOR, PropertyType::BOW, PropertyType::RING}) {
        std::shared_ptr<PropertyInfo> worn = player.GetPropertyUsed(type);
        if (!worn) continue;
        worn->CharacterProperty = DataManager::Instance().CreateProperty(type, DataManager::MaxStar);
        worn->Rank = DataManager::MaxStar;
        worn->Level = worn->MaxLevel() - 1;
    }
}

/// The autoplay bot's choices: heal a falling archer and repair a falling tower (with a bottle when the
/// mana is short), rain on three or more enemies, the shield for a hurt tower; and, as a late-game player
/// with bottles to spare does, a bottle for a rain when the mana is short of one.
class SkillfulBot {
  public:
    /// `rainOn`: the number of standing enemies that calls for a rain.
    SkillfulBot(HeadlessBattle& battle, int rainOn) : battle_(battle), aiming_(battle), rainOn_(rainOn) {}

    void Turn() {
        UseSkills();
        aiming_.Shoot();
    }

    int skills = 0;
    int rains = 0;
    int bottles = 0;
    int shots() const { return aiming_.shots; }

  private:
    void UseSkills() {
        PlayController* match = battle_.match();
        Player* player = match->Player.Get();
        UIPlay* ui = match->UIPlay.Get();
        if (!player || player->IsDead || !ui || ui->SkillItems.size() < 4) return;
        const float hp = player->CurrentHearth / std::max(1e-6f, player->MaxHearth);
        const Tower* tower = match->Tower.Get();
        const float towerHp = tower ? tower->CurrentHearth / std::max(1e-6f, tower->MaxHearth) : 1.0f;
        const int enemies = match->EnemyInMap();
        const bool shielded = match->Shield && match->Shield->activeSelf();
        int wish = -1;
        if (hp < 0.45f) {
            wish = SkillItem::HEAL;
        } else if (towerHp < 0.4f) {
            wish = SkillItem::REPAIR;
        } else if (enemies >= rainOn_) {
            wish = SkillItem::ARROW_RAIN;
        } else if (towerHp < 0.75f && enemies >= 2 && !shielded) {
            wish = SkillItem::SHIELD;
        }
        if (wish < 0) return;
        const SkillItem& skill = *ui->SkillItems[static_cast<size_t>(wish)];
        // A falling archer or tower is worth any bottle; a rain on a crowded field one of those beyond
        // a reserve kept for them.
        const int bottlesLeft = Preference::Instance().DataGame.PlayerInfo.ManaBotle;
        const bool rescue = wish == SkillItem::HEAL || wish == SkillItem::REPAIR;
        const bool worthABottle = rescue ? bottlesLeft > 0 : bottlesLeft > kBottlesKeptForRescue;
        if (player->CurrentMana < skill.Price && worthABottle && ui->ButtonManaBotle) {
            Tap(*ui->ButtonManaBotle);
            ++bottles;
        }
        if (player->CurrentMana < skill.Price || !skill.Button) return;
        Tap(*skill.Button);
        ++skills;
        rains += wish == SkillItem::ARROW_RAIN ? 1 : 0;
    }

    /// A tap takes a frame, as the driver's do.
    void Tap(fw::Button& button) {
        button.onClick().Invoke();
        battle_.Frame();
    }

    HeadlessBattle& battle_;
    AimingBot aiming_;
    int rainOn_;
};

/// The median of each run of 60 frames; the run with the highest median is the costliest second.
struct WorstSecond {
    size_t first = 0;
    double median = 0.0;
};

WorstSecond FindWorstSecond(const std::vector<double>& frames) {
    WorstSecond worst;
    for (size_t at = 0; at + kFramesPerSecond <= frames.size(); at += kFramesPerSecond) {
        const double median = Percentile({frames.begin() + at, frames.begin() + at + kFramesPerSecond}, 0.5);
        if (median > worst.median) worst = {at, median};
    }
    return worst;
}

double MedianOf(const std::vector<double>& frames, size_t first) {
    return Percentile({frames.begin() + first, frames.begin() + first + kFramesPerSecond}, 0.5);
}

void BM_LateGameBattle(benchmark::State& state) {
    constexpr float kLongestBattle = 600.0f;  // game seconds
    constexpr float kShotEvery = 0.35f;       // a human's draw, as the autoplay bot keeps it
    const int stage = static_cast<int>(state.range(0)) - 1;
    std::vector<double> ours, box2d;
    double gameSeconds = 0.0, cpuSeconds = 0.0, otherThreadsSeconds = 0.0;
    int shots = 0, rains = 0, skills = 0, bottles = 0, won = 0;
    size_t peakFlying = 0;
    int peakAwake = 0;
    for (auto _ : state) {
        HeadlessBattle battle(stage, LateGame(), WearTopGear);
        if (!battle.match()) {
            state.SkipWithError("the battle did not start");
            return;
        }
        fw::PhysicsSystem& physics = *fw::PhysicsSystem::Current();
        BareCopy bare(physics);
        battle.beforeFrame = [&] {
            bare.Sync();  // the same bodies as ours before this frame
            const double start = ThreadCpuSeconds();
            bare.Step();
            box2d.push_back(ThreadCpuSeconds() - start);
            int awake = 0;
            for (b2Body* body = physics.world().GetBodyList(); body; body = body->GetNext())
                awake += BareCopy::InSimulation(*body) && body->IsAwake() ? 1 : 0;
            peakAwake = std::max(peakAwake, awake);
        };
        battle.afterFrame = [&](double cpu) {
            ours.push_back(cpu);
            cpuSeconds += cpu;
            peakFlying = std::max(peakFlying, FlyingArrows().size());
        };
        SkillfulBot bot(battle, static_cast<int>(state.range(1)));
        // The game's other threads (the texture warm-up's reader) count as the game's time too.
        const double process = ProcessCpuSeconds(), thread = ThreadCpuSeconds();
        gameSeconds += battle.PlayOut([&bot] { bot.Turn(); }, kShotEvery, kLongestBattle);
        const double others = (ProcessCpuSeconds() - process) - (ThreadCpuSeconds() - thread);
        cpuSeconds += others;
        otherThreadsSeconds += others;
        battle.beforeFrame = nullptr;
        battle.afterFrame = nullptr;
        shots += bot.shots();
        rains += bot.rains;
        skills += bot.skills;
        bottles += bot.bottles;
        won += DataManager::Instance().MatchData.IsWin ? 1 : 0;
    }
    const double n = static_cast<double>(state.iterations());
    const WorstSecond worst = FindWorstSecond(ours);
    const WorstSecond bareWorst = FindWorstSecond(box2d);
    state.counters["battle_game_s"] = gameSeconds / n;
    state.counters["times_real_time"] = gameSeconds / cpuSeconds;
    double bareSeconds = 0.0;
    for (double step : box2d) bareSeconds += step;
    state.counters["box2d_times_real_time"] = gameSeconds / bareSeconds;
    state.counters["other_threads_ms"] = otherThreadsSeconds / n * 1e3;
    state.counters["worst_second_median_us"] = worst.median * 1e6;
    state.counters["max_frame_us"] = *std::max_element(ours.begin(), ours.end()) * 1e6;
    state.counters["box2d_same_second_median_us"] = MedianOf(box2d, worst.first) * 1e6;
    state.counters["box2d_worst_second_median_us"] = bareWorst.median * 1e6;
    state.counters["box2d_max_us"] = *std::max_element(box2d.begin(), box2d.end()) * 1e6;
    state.counters["frame_median_us"] = Percentile(ours, 0.5) * 1e6;
    state.counters["peak_flying"] = static_cast<double>(peakFlying);
    state.counters["peak_awake"] = peakAwake;
    state.counters["shots"] = shots / n;
    state.counters["rains"] = rains / n;
    state.counters["skills"] = skills / n;
    state.counters["bottles"] = bottles / n;
    state.counters["won"] = won / n;
}
// {stage, the standing enemies that call for a rain}: the autoplay bot's three, and two, as a player
// with bottles to spare rains on a field that is filling.
BENCHMARK(BM_LateGameBattle)
    ->Args({50, 3})
    ->Args({100, 3})
    ->Args({50, 2})
    ->Args({100, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace fletchwold::bench
