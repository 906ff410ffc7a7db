#pragma once
#include <glm/glm.hpp>
#include <string>

#include "battle/archer_rig.h"
#include "battle/character.h"
#include "battle/character_info.h"
#include "battle/in_game_type.h"
#include "battle/weapon_info.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fletchwold {

/// What distinguishes one archer template from another; the rig, the animation and the parts are the
/// same for every archer.
struct ArcherDef {
    /// The archer's side: decides its physics layers and whom its weapon hurts.
    InGameType Side = InGameType::PLAYER;
    fletchwold::CharacterInfo CharacterInfo;
    fletchwold::WeaponInfo WeaponInfo;
    /// Seconds from set-up to the bow timer's first shot; the player has no bow timer (it aims by hand).
    float DelayShooting = 1.5f;
    bool HasBowTimer = false;
    /// Drawn facing left (the enemies): the root is mirrored.
    bool FacingLeft = false;
    /// Uniform size of the drawn archer (the root's scale).
    float Scale = 1.0f;
    /// How far above the feet the root's origin lies, in world units at scale 1: 0 stands the archer on
    /// its root; a standing enemy is placed by its middle, so its grid row keeps it clear of the screen's
    /// top bar.
    float RootAboveFeet = 0.0f;
    /// Health bar fill: "Sprites/Battle/hp_fill_player" or "_enemy".
    std::string HpFill = "Sprites/Battle/hp_fill_player";
    /// Outfit and bow sets it is dressed in at creation when no equipment decides (enemies).
    int OutfitId = 0;
    int BowId = 0;
    /// The death explosion and the hit burst (empty for none).
    std::string DeadEffect;
    std::string HitEffect;
};

/// Builds the jointed side-view archer of the art rig: fifteen drawn parts on a skeleton of bones, the
/// bow with three arrow slots and the hidden template arrow (`ArrowTemp`), the bow string, collider parts
/// named after their tags (`Head`, `Body`, `Hand`, `Leg`) on kinematic bodies that follow the animated
/// bones, the health bar, one weapon, and the Animator with the states "idle", "walk", "fight" (with the
/// blade-strike event calling the handler "OnFight"), "fire" (the bow arm from straight down at normalized
/// time 0 to straight up at 1, linearly; it holds the pose it is played at) and "dead".
class ArcherTemplate {
  public:
    /// Name of the fight clip's event handler (the enemy registers its blade strike under it).
    static constexpr const char* FIGHT_EVENT = "OnFight";
    /// Height of the hip (the root bone) above the feet, in world units at scale 1.
    static constexpr float kHipHeight = ArcherRig::kHipHeightPx / 100.0f;

    /// A new archer root named `name` under `parent` (null: the active scene's root), its feet
    /// `def.RootAboveFeet` below the root's origin, carrying a component of class T (Character or a subclass)
    /// set up from `def`.
    template <class T>
    static T* Build(const std::string& name, fw::Transform* parent, const ArcherDef& def) {
        fw::BuildScope scope;  // Awake runs once the whole archer exists
        fw::GameObject* root = fw::GameObject::Create(name, parent);
        T* archer = root->AddComponent<T>();
        Assemble(*archer, def);
        return archer;
    }

  private:
    static void Assemble(Character& archer, const ArcherDef& def);
};

}  // namespace fletchwold
