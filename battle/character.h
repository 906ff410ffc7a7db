#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "battle/character_info.h"
#include "battle/in_game_object.h"
#include "core/property_info.h"
#include "core/skill_info.h"
#include "core/skill_type.h"
#include "engine/object/ref.h"
#include "engine/time/routine.h"

namespace fw {
class Animator;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace fw

namespace fletchwold {

class Arrow;
class HPBar;
class Weapon;

/// The archer shared by the player and the enemies: a jointed body dressed from the outfit sprite sets,
/// health and mana, the equipment skills that make up the damage rules, poison and stun, regeneration
/// every second, the arrows it looses and a ragdoll death.
///
/// Every loss of health and every death happens only while the match is in play; the hit sound,
/// regeneration and the status timers run regardless. Main thread only.
class Character : public InGameObject {
  public:
    // The fifteen drawn parts of the body.
    fw::Ref<fw::SpriteRenderer> SRHead, SRBody, SRShoulderL, SRArmL, SRShoulderR, SRArmR, SRLeg1L, SRLeg2L,
        SRFootL, SRLeg1R, SRLeg2R, SRFootR, SRBow, SRHip, SRFrontBody;
    int CurrentMana = 0;
    /// Full mana: set by the player, 0 for enemies.
    int MaxMana = 0;
    /// Root of the drawn body (moved by an enemy's entrance).
    fw::Ref<fw::Transform> TBody;
    /// The ragdoll limbs, kinematic while alive. Element 0 is pushed on death and marks where the death
    /// effect goes.
    std::vector<fw::Ref<fw::Rigidbody2D>> BodyPart;
    fletchwold::CharacterInfo CharacterInfo;
    /// The bow string: three points following LineTransforms.
    fw::Ref<fw::LineRenderer> BowString;
    std::vector<fw::Ref<fw::Transform>> LineTransforms;
    /// Receives the triggers "walk", "idle", "fight", "dead" and plays the state "fire".
    fw::Ref<fw::Animator> Animator;
    /// The hidden template arrow held on the bow; cloned for every shot, and where arrows start.
    fw::Ref<fletchwold::Arrow> ArrowTemp;
    /// The arrow slots posed by the animation: 0 is the main arrow, 1 and 2 the extra arrows of
    /// MORE_ARROW. Only active slots fire.
    std::vector<fw::Ref<fw::Transform>> Arrows;
    fw::Ref<fletchwold::HPBar> HpBar;
    /// Element 0 gives the arrows their damage.
    std::vector<fw::Ref<fletchwold::Weapon>> Weapons;
    int CharacterLevel = 0;
    /// The equipped items; empty for enemies.
    std::shared_ptr<fletchwold::PropertyInfo> Bow, Armor, Ring;
    /// The skills of the equipped items, with their item's level.
    std::vector<fletchwold::SkillInfo> Skills;
    /// The weapons' shooting timers run only while this is true.
    bool IsShoot = true;
    /// Health regained per second, in percent of MaxHearth.
    float HPRegen = 0.0f;
    /// Mana regained per second, in percent of MaxMana.
    float ManaRegen = 0.0f;

    /// Health, skills, weapons and regeneration for a battle at `level`.
    virtual void SetUpCharacter(int level);
    /// Dresses the body from the outfit set `outfitId` and the bow and arrow set `bowId` (0: plain).
    void SetUpOutFit(int outfitId, int bowId);

    /// Health up to MaxHearth.
    virtual void AddHP(float hp);
    /// Mana up to MaxMana; `mana` is cut towards zero first.
    virtual void AddMana(float mana);
    /// Looses one arrow from every active slot with strength `force`.
    virtual void OnShoot(float force);
    /// The launch vector of arrow slot `force` with strength `index` (names as declared: slot, then
    /// strength): the slot's facing in the current pose, times the strength.
    glm::vec2 GetForce(int force, float index) const;

    void OnHit(float damage, IDamageable* cause) override;
    void OnStun(float duration) override;
    void OnPoison(float duration, float dps, float slowrate) override;
    /// The damage rules: dodge, the attacker's critical, stun, poison and knock-out, reduction, loss.
    /// `textEff` shows the floating damage number.
    virtual void TakeHp(float damage, IDamageable* cause, bool textEff);
    virtual void OnDead(bool byHit, IDamageable* cause);
    /// The collapse: ragdoll, removal after a moment.
    virtual void RealyDead();

    /// The phases of an automatic shot, called by the weapon's timer; empty here.
    virtual void OnPrepareShoot() {}
    virtual void OnShootDone() {}
    virtual void OnStartShoot() {}

    /// Sum of the values of every skill of type `skillType`; 0 without one.
    float GetTotalEffect(SkillType skillType) const;
    /// One roll per skill of that type; true when any value beats its roll of 0..99.
    bool GetSkillActive(SkillType skillType) const;

    bool IsStun() const { return _isStun; }
    bool IsPoison() const { return _isPoison; }
    int OutFitId() const { return _outFitId; }
    int BowId() const { return _bowId; }

    std::string TypeName() const override { return "Character"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    /// At creation: the limbs follow the animation; a walker starts walking.
    void Awake() override;
    /// Bow string, stun, poison ticks and regeneration.
    void Update() override;

    /// Sets an animation trigger; nothing without an animator.
    void SetTrigger(const std::string& trigger);
    /// A copy of ArrowTemp (inactive) moved under this archer's parent with its
    /// world placement, never mirrored; null without a template.
    Arrow* CloneArrowTemp();
    /// Activates a cloned arrow, gives it this archer's arrow sprite, pushes it with `force` over the next
    /// physics step and sets it flying with the damage of Weapons[0].
    void Launch(Arrow& arrow, const glm::vec2& force);

    bool _isStun = false;
    float _timeStun = 0.0f;
    bool _isPoison = false;
    float _timePoison = 0.0f;
    float _timePoison2 = 0.0f;
    float _dps = 0.0f;
    int _outFitId = 0;
    int _bowId = 0;
    float _oneSecond = 0.0f;

  private:
    fw::Routine _Dead();
    void SetAnimationSpeed(float speed);
    void CollapseRagdoll();
};

}  // namespace fletchwold
