#pragma once
#include <glm/glm.hpp>
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

class InGameObject;

/// The battle's effect factory, one per battle scene: popped-up words, floating damage numbers, stun
/// and poison markers that follow an actor, the healing and repair bursts and the victory fireworks.
/// Every effect is a fresh copy of a template (named by resource path, set by the scene) placed under
/// this object unless said otherwise, and every one ends by itself. Main thread only.
class IngameEffect : public BaseController {
  public:
    /// A popped-up word; carries a TextEffect.
    std::string TextEffect;
    /// One firework burst.
    std::string GOBlast;
    /// The stun marker.
    std::string StunPrefab;
    /// The poison cloud.
    std::string PoisonPrefab;
    /// A floating damage number; carries a world-space text.
    std::string TextBlood;
    /// The archer's healing burst.
    std::string RegenPlayer;
    /// The tower's repair burst.
    std::string RegenTower;

    /// Pops up `text` at the world position `pos`.
    void StartTextEffect(const glm::vec3& pos, const std::string& text);
    /// Floats "-" and the damage as the screen shows it (ten times, cut to an integer, in the money
    /// format) up from the actor. Damage below 0.1 shows nothing.
    void StartBloodEffect(InGameObject* inGameObject, float damage);
    /// The stun marker over the actor for `time` seconds (sooner if the actor dies).
    void StartStun(InGameObject* inGameObject, float time);
    /// The poison cloud on the actor for `time` seconds (sooner if the actor dies).
    void StartPoison(InGameObject* inGameObject, float time);
    /// The healing burst at the archer's feet; it is not attached to the archer.
    void StartRegenEff(InGameObject* inGameObject);
    /// The repair burst at the tower's foot.
    void StartRegenTowerEff(InGameObject* inGameObject);
    /// Four firework bursts around `pos` over about 1.3 to 1.9 seconds.
    void StartWinEffect(const glm::vec3& pos);

    std::string TypeName() const override { return "IngameEffect"; }

  private:
    /// A copy of `path` under this object at a world position; null for an unknown path.
    fw::GameObject* Spawn(const std::string& path, const glm::vec3& position);
    /// A marker that follows the actor until `time` has passed or the actor dies.
    void AttachMarker(const std::string& path, InGameObject& actor, const glm::vec3& offset, float time);
    fw::Routine _StartWinEffect(glm::vec3 pos);
};

}  // namespace fletchwold
