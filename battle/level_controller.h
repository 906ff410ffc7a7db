#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/base_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace fletchwold {

class Enemy;
class PlayController;

/// The wave spawner: decides from the stage being played (MatchData.Stage) and its difficulty how many
/// enemies come, of which kind, at what level, where, and when each one enters. Standing enemies drop in
/// at a grid position; walking enemies enter where their template puts them and walk to the tower. When
/// the level's last enemy exists it raises LastWave, and the battle is won once the field is then clear.
/// Main thread only; the spawning routine waits on game time.
class LevelController : public BaseController {
  public:
    fw::Ref<fletchwold::PlayController> PlayController;
    /// Template of a walking enemy (carries an Enemy).
    std::string WalkEnemy = "Prefabs/WalkEnemy";
    /// Template of a standing enemy (carries an Enemy).
    std::string StandEnemy = "Prefabs/StandEnemy";
    /// True once the level's last enemy has been created; cleared by a reset.
    bool LastWave = false;
    /// The moving obstacle of hard stages; inactive unless a hard stage brings it in.
    fw::Ref<fw::GameObject> Obstacle;

    /// Starts the spawning routine for the stage in MatchData (the argument is not read).
    void StartLevel(int level);
    /// LastWave false and the spawning routine stopped.
    void ResetGame();
    /// A walking enemy at `level`, entering where its template places it.
    Enemy* CreateWalkEnemy(int level, int hardLevel);
    /// A standing enemy at `level` (twice that for a boss) on a grid cell sharing neither column nor
    /// row with the previous standing enemy, with its entrance.
    Enemy* CreateStandEnemy(int level, int hardLevel, bool isBoss);
    /// Whether a living enemy other than `newcomer` stands at grid point (x, y).
    static bool Occupied(const Enemy& newcomer, int x, int y);
    /// A uniform integer of from .. to - 1 other than `except` (any of them when `except` is outside);
    /// `from` when nothing else is left.
    static int RandomExcept(int from, int to, int except);

    std::string TypeName() const override { return "LevelController"; }
    void Inspect(fw::InspectWriter& out) const override;

  private:
    fw::Routine Spawning();
    /// Waits until the next enemy may enter.
    fw::Routine WaitForNextEnemy(int hardLevel, int maxEnemyInMap);
    /// Brings the obstacle in: between heights -3 and 3, to and fro.
    void StartObstacle();
    /// A copy of `templatePath` at the scene root, active, with its Enemy; null for a template without.
    static Enemy* Spawn(const std::string& templatePath);

    glm::vec2 _oldPos{99.0f, 99.0f};
    bool _appearAfterAllEnemyDead = false;
};

}  // namespace fletchwold
