#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fletchwold {

class BaseController;
class Character;
class InGameObject;
class Player;
class PlayController;

/// How the actors reach the rest of the battle: the match controller (status, enemy list, shield, second
/// chance, stuck projectiles, battle screen), the effect factory and the audio controller. Each of those
/// may be absent (a menu scene, a test that builds actors alone): then a question gets the answer that
/// lets the actor's own rules run (the match counts as in play, no shield, no second chance) and a
/// request does nothing. Main thread only.
class MatchLink {
  public:
    /// The battle's controller as seen from `from`, or null.
    static PlayController* Controller(const BaseController& from);
    /// True unless a match controller exists and its status is not PLAY.
    static bool IsPlaying(const BaseController& from);
    /// Whether the tower's shield object is active.
    static bool IsShieldUp(const BaseController& from);
    static bool AvailSecondChance(const BaseController& from);
    /// Whether the battle's victory or defeat has begun (false without a match controller).
    static bool IsDecided(const BaseController& from);
    /// The archer or the tower has fallen.
    static void OnGameOver(const BaseController& from);
    /// Reports a dead enemy to the match controller (nothing for other archers).
    static void KillEnemy(Character& enemy);
    /// Lists a projectile stuck in an actor, so a reset removes it.
    static void AddProjectile(const BaseController& from, fw::GameObject* projectile);
    /// The player's archer of the match, or null.
    static Player* MatchPlayer(const BaseController& from);
    /// The match controller's weakest (or a random) living enemy, or null.
    static Character* FindWeakEnemy(const BaseController& from, bool isRandom);
    /// The match controller's object (the bullets' parent), or null.
    static fw::Transform* ControllerTransform(const BaseController& from);

    /// The battle screen: the archer's health and mana, the tower's health (slider fraction and shown
    /// text; a mana fraction left out keeps the slider).
    static void ShowPlayerHealth(const BaseController& from, float fraction, const std::string& text);
    static void ShowPlayerMana(const BaseController& from, std::optional<float> fraction,
                               const std::string& text);
    static void ShowTowerHealth(const BaseController& from, float fraction, const std::string& text);

    /// The effect factory: a popped-up text, a floating damage number, stun and poison markers.
    static void ShowText(const BaseController& from, const glm::vec3& position, const std::string& text);
    static void ShowDamage(const BaseController& from, InGameObject& target, float damage);
    static void ShowStun(const BaseController& from, InGameObject& target, float duration);
    static void ShowPoison(const BaseController& from, InGameObject& target, float duration);

    /// The audio controller, gated by the player's settings.
    static void PlayOneShot(const std::string& path);
    static void PlayDeadVibrate();
};

}  // namespace fletchwold
