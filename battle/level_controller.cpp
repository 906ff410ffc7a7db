#include "battle/level_controller.h"

#include "battle/enemy.h"
#include "battle/play_controller.h"
#include "core/cut_towards_zero.h"
#include "core/data_manager.h"
#include "engine/app/random.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/tween/transform_tweens.h"

namespace fletchwold {

namespace {
// The standing enemies' grid: columns 0 .. 6 and rows -1 .. 3, in world units.
constexpr int kGridColumnsFrom = 0, kGridColumnsTo = 7;
constexpr int kGridRowsFrom = -1, kGridRowsTo = 4;
// How often a standing enemy's point is drawn again when another enemy stands there.
constexpr int kPlacementAttempts = 8;
// The obstacle's path: it starts low at a random x and travels to and fro between these heights.
constexpr float kObstacleMinX = -3.0f, kObstacleMaxX = -1.5f;
constexpr float kObstacleLow = -3.0f, kObstacleHigh = 3.0f;
constexpr float kObstacleSeconds = 4.0f;

/// A fair coin of the spawner's draws (an integer of {0, 1} is 1).
bool Coin() { return fw::Random::Range(0, 2) == 1; }
}  // namespace

void LevelController::StartLevel(int /*level*/) { StartRoutine(Spawning()); }

void LevelController::ResetGame() {
    LastWave = false;
    StopAllRoutines();
}

fw::Routine LevelController::Spawning() {
    const int stage = DataManager::Instance().MatchData.Stage;
    const bool isBossLevel = stage % 10 == 9;
    _appearAfterAllEnemyDead = false;
    const int enemyLevel = stage;
    int hardLevel = DataManager::Instance().GetHardLevel(stage);
    int maxEnemyInMap = 0;
    if (stage < 5) {
        hardLevel = 0;
        maxEnemyInMap = 2;
    } else {
        maxEnemyInMap = hardLevel / 2 + 2;
        if (hardLevel > 3) StartObstacle();
    }
    int maxEnemy = fw::Random::Range(4, 7) + hardLevel + stage / 5;
    // The first two stages teach the game with a fixed, small number of enemies.
    if (stage == 0) maxEnemy = 2;
    if (stage == 1) maxEnemy = 3;
    DataManager::Instance().MatchData.TotalEnemy = maxEnemy;

    co_await fw::WaitForSeconds{0.1f};
    CreateStandEnemy(enemyLevel, hardLevel, isBossLevel);
    maxEnemy -= 1;
    if (enemyLevel != 0) {
        co_await fw::WaitForSeconds{0.1f};
        CreateStandEnemy(enemyLevel, hardLevel, false);
        maxEnemy -= 1;
    }

    for (int i = 0; i < maxEnemy; ++i) {
        co_await WaitForNextEnemy(hardLevel, maxEnemyInMap);
        if (Coin() || enemyLevel < 2) {
            CreateStandEnemy(enemyLevel, hardLevel, false);
        } else {
            CreateWalkEnemy(enemyLevel, hardLevel);
        }
    }
    LastWave = true;
}

fw::Routine LevelController::WaitForNextEnemy(int hardLevel, int maxEnemyInMap) {
    fletchwold::PlayController* match = PlayController.Get();
    if (hardLevel <= 2) _appearAfterAllEnemyDead = Coin();
    if (_appearAfterAllEnemyDead) {
        // The field is judged before each half-second wait, so an enemy enters at most 0.5 s after
        // the field was seen clear.
        for (;;) {
            const bool clear = !match || match->AllEnemyDead();
            co_await fw::WaitForSeconds{0.5f};
            if (clear) co_return;
            match = PlayController.Get();
        }
    }
    const int budget = fw::Random::Range(5, 8) - hardLevel / 2;
    for (int waited = 0;;) {
        co_await fw::WaitForSeconds{1.0f};
        match = PlayController.Get();
        if (!match || match->AllEnemyDead() || match->EnemyInMap() < maxEnemyInMap) co_return;
        // A full field holds the next enemy back only for the budget's seconds.
        if (++waited >= budget) co_return;
    }
}

void LevelController::StartObstacle() {
    fw::GameObject* obstacle = Obstacle.Get();
    if (!obstacle) return;
    obstacle->SetActive(true);
    fw::Transform* place = obstacle->transform();
    const glm::vec3 at = place->position();
    place->SetPosition({fw::Random::Range(kObstacleMinX, kObstacleMaxX), kObstacleLow, at.z});
    fw::DOMoveY(place, kObstacleHigh, kObstacleSeconds)
        .SetLoops(-1, fw::LoopType::Yoyo)
        .SetEase(fw::Ease::Linear);
}

Enemy* LevelController::Spawn(const std::string& templatePath) {
    fw::GameObject* object = fw::Instantiate(templatePath);
    if (!object) return nullptr;
    Enemy* enemy = object->GetComponent<Enemy>();
    if (!enemy) fw::Destroy(object);
    return enemy;
}

Enemy* LevelController::CreateStandEnemy(int level, int hardLevel, bool isBoss) {
    Enemy* enemy = Spawn(StandEnemy);
    if (!enemy) return nullptr;
    enemy->IsBoss = isBoss;
    enemy->SetUpCharacter(isBoss ? level * 2 : level);
    enemy->gameObject()->SetActive(true);
    int x = RandomExcept(kGridColumnsFrom, kGridColumnsTo, CutTowardsZero(_oldPos.x));
    int y = RandomExcept(kGridRowsFrom, kGridRowsTo, CutTowardsZero(_oldPos.y));
    // Two enemies on one grid point would stand in each other, their islands one on the other: the point
    // is drawn again (by the same rule) while a living enemy stands there.
    for (int attempt = 0; attempt < kPlacementAttempts && Occupied(*enemy, x, y); ++attempt) {
        x = RandomExcept(kGridColumnsFrom, kGridColumnsTo, CutTowardsZero(_oldPos.x));
        y = RandomExcept(kGridRowsFrom, kGridRowsTo, CutTowardsZero(_oldPos.y));
    }
    _oldPos = glm::vec2(static_cast<float>(x), static_cast<float>(y));
    enemy->transform()->SetPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    enemy->Appear(hardLevel);
    if (PlayController) PlayController->AddEnemy(enemy);
    return enemy;
}

Enemy* LevelController::CreateWalkEnemy(int level, int /*hardLevel*/) {
    Enemy* enemy = Spawn(WalkEnemy);
    if (!enemy) return nullptr;
    enemy->SetUpCharacter(level);
    enemy->gameObject()->SetActive(true);
    if (PlayController) PlayController->AddEnemy(enemy);
    return enemy;
}

bool LevelController::Occupied(const Enemy& newcomer, int x, int y) {
    const glm::vec2 point(static_cast<float>(x), static_cast<float>(y));
    for (const Enemy* other : fw::World::Current().FindObjectsOfType<Enemy>()) {
        if (other == &newcomer || other->IsDead) continue;
        const glm::vec3 at = other->transform()->position();
        if (glm::distance(glm::vec2(at.x, at.y), point) < 0.5f) return true;
    }
    return false;
}

int LevelController::RandomExcept(int from, int to, int except) {
    if (except < from || except >= to) return fw::Random::Range(from, to);
    if (to - from < 2) return from;
    // Draw among the others and step over the excluded value.
    const int drawn = fw::Random::Range(from, to - 1);
    return drawn >= except ? drawn + 1 : drawn;
}

void LevelController::Inspect(fw::InspectWriter& out) const {
    out.Field("LastWave", LastWave);
    out.Field("ObstacleActive", Obstacle && Obstacle->activeSelf());
}

}  // namespace fletchwold
