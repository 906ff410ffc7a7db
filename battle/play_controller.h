#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "battle/game_status.h"
#include "core/stage_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace fw {
class Camera;
}

namespace fletchwold {

class CharacterController;
class Enemy;
class IngameEffect;
class LevelController;
class Player;
class Tower;
class TutGroup;
class UIPlay;

/// Runs one battle: the scene controller of the battle scene. When the scene manager reports the scene
/// ready it resets the battlefield and starts the level's waves, then moves the battle through its
/// states (GameStatus) until victory or defeat. It keeps the living enemies, decides the win, grants
/// one second chance per battle, pauses and resumes, runs the tower's shield and counts the battle
/// time. The statistics go to DataManager's MatchData, which outlives the scene.
///
/// The scene builder links every field below except the lists, GameStatus, NumSecondChance, TutGroup
/// and _timeShield. Main thread only; the routines run on this object on game time.
class PlayController : public StageController {
  public:
    fw::Ref<fletchwold::CharacterController> CharacterController;
    fw::Ref<fletchwold::LevelController> LevelController;
    fletchwold::GameStatus GameStatus = fletchwold::GameStatus::PLAY;
    /// Projectiles stuck in the scene (filled by the projectiles), removed by a reset.
    std::vector<fw::Ref<fw::GameObject>> ListProjectiles;
    fw::Ref<fletchwold::IngameEffect> IngameEffect;
    fw::Ref<fletchwold::Tower> Tower;
    fw::Ref<fletchwold::Player> Player;
    /// The battle camera (orthographic).
    fw::Ref<fw::Camera> MainCamera;
    /// Second chances left in this battle; 1 at the start of each battle.
    int NumSecondChance = 0;
    fw::Ref<fletchwold::UIPlay> UIPlay;
    /// The tower's shield: the tower takes no damage while this object is active.
    fw::Ref<fw::GameObject> Shield;
    /// The tutorial hint of the tutorial battle, else empty.
    fw::Ref<fletchwold::TutGroup> TutGroup;
    /// Template of the tutorial hint.
    std::string GoTut = "Prefabs/TutGroup";

    /// Seconds the shield protects the tower after one activation.
    static constexpr float kShieldSeconds = 5.0f;

    /// The scene manager's report that the battle scene is ready: starts the battle.
    void OnStageOpen() override;
    /// Resets the battlefield, sets PLAY, starts the waves and, in the tutorial, shows the hint.
    void StartGame();
    /// Clears the battlefield: archer and tower set up afresh, one second chance, statistics cleared
    /// (the stage kept), enemies and stuck projectiles destroyed, spawner stopped, camera at rest.
    void ResetGame();

    /// Lists a new enemy (called by the wave spawner).
    void AddEnemy(Enemy* enemy);
    /// An enemy has died: unlisted and counted; the last one of the last wave wins the battle.
    void KillEnemy(Enemy* enemy);
    bool AllEnemyDead() const;
    /// The number of living enemies.
    int EnemyInMap() const;
    /// A target for a weapon: a random living enemy, or the weakest (the earliest on ties); null when
    /// none lives.
    Enemy* FindWeakEnemy(bool isRandom) const;
    /// The living enemies within `distance` of `position`, in list order.
    std::vector<Enemy*> FindNearEnemy(const glm::vec2& position, float distance) const;

    /// The archer or the tower has fallen: the second chance if it is still available, else the
    /// defeat. Uses up the second chance either way. Nothing once the battle's end is decided: a fall
    /// after the victory has begun (the tower's last blast) or a second report of the defeat.
    void OnGameOver();
    /// A second chance remains, more than half of the level's enemies are dead and the battle's end is
    /// not decided yet.
    bool AvailSecondChance() const;
    /// The player took the second chance: play resumes with archer and tower at full health.
    void OnSecondChance();
    /// PLAY becomes PAUSE; false (and nothing changes) in any other status, so only a running battle
    /// can be paused.
    bool SetPause();
    /// PAUSE goes back to PLAY at normal speed; nothing in any other status, so a resume never brings a
    /// waiting or ended battle back to life.
    void Resume();
    /// The victory or the defeat has begun; from then on nothing changes how the battle ends.
    bool IsDecided() const { return _end != End::None; }
    /// Which battle since launch this controller runs (1 for the first); 0 before its start.
    int BattleNumber() const { return _battleNumber; }
    /// Raises the shield for kShieldSeconds (a second activation restarts it).
    void ActiveShield();

    std::string TypeName() const override { return "PlayController"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    /// Battle music on, menu music off.
    void Start() override;
    /// Battle time and the shield's countdown.
    void Update() override;

  private:
    fw::Routine Victory();
    fw::Routine SecondChance();
    fw::Routine Defeat();
    /// Logs `prefix` followed by the 1-based stage number on every fifth stage.
    void LogLevelEvent(const std::string& prefix) const;

    /// How the battle ends, decided once: by the first victory or defeat routine to begin.
    enum class End { None, Victory, Defeat };

    std::vector<fw::Ref<Enemy>> _listEnemy;
    float _timeShield = 0.0f;
    End _end = End::None;
    /// Which battle of the run this is (1 for the first StartGame since launch), so an observer tells a
    /// replayed battle from the one before it.
    int _battleNumber = 0;
};

}  // namespace fletchwold
