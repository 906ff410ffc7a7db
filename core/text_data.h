#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace fletchwold {

/// Every text the game's rules put on screen. Texts may hold `{0}` / `{1}` placeholders for decimal
/// integers and the rich-text tags `<color=#RRGGBB>` and `<size=N>`, which the text widgets render as
/// styling. The game has one language, so the texts live here in the code.
class TextData {
  public:
    /// `text` with every `{i}` replaced by the i-th of `values` in decimal; placeholders without a
    /// value are left as they stand.
    static std::string Format(const std::string& text, std::initializer_list<int64_t> values);

    /// Mission lines by mission number; `{0}` takes the matching element of
    /// `DataManager::GetMissionRequire` (the win line has no number).
    static inline const std::array<std::string, 3> MISSION = {
        "Kill All enemies",
        "Made <color=#A0EFFF><size=44>{0}</size></color> head shots",
        "Completed level in <color=#A0EFFF><size=44>{0}</size></color> seconds",
    };

    /// Map names; map i holds the stage numbers 10 * i to 10 * i + 9.
    static inline const std::array<std::string, 10> MAP_NAME = {
        "MAP 1", "MAP 2", "MAP 3", "MAP 4", "MAP 5", "MAP 6", "MAP 7", "MAP 8", "MAP 9", "MAP 10",
    };

    /// Skill descriptions indexed by the value of `SkillType`; `{0}` takes the skill's value at the
    /// item's level cut to an integer.
    static inline const std::array<std::string, 13> SKILLS_DES = {
        "Dodge: <color=#2BBF00>{0}%</color>",
        "HP regenerate: <color=#2BBF00>{0}%</color>",
        "Mana regenerate: <color=#2BBF00>{0}%</color>",
        "Can't be stun",
        "Can't be poison",
        "Critical Chance: <color=#2BBF00>{0}%</color>",
        "Chance to stun enemy: <color=#2BBF00>{0}%</color>",
        "Inflicts poison: <color=#2BBF00>{0}%</color> DMG",
        "Lethal: <color=#2BBF00>{0}%</color>",
        "Bow have <color=#2BBF00>3 arrows</color>",
        "Imunue to Lethal",
        "Reduce mana cost: <color=#2BBF00>{0}%</color>",
        "Damage Reduce: {0}%",
    };

    static inline const std::string LEVEL = "Level <color=#FFD56E>{0}</color>/{1}";
    static inline const std::string LEVEL2 = "Level <color=#FFD56E>{0}</color>";
    static inline const std::string UPGRADE = "UPGRADE";
    static inline const std::string MAX_LEVEL = "MAX LEVEL IN THIS RANK!";
    static inline const std::string EQUIP = "EQUIP";
    static inline const std::string UNEQUIP = "UNEQUIP";
    static inline const std::string HEAD_SHOT = "Head shot";
    static inline const std::string DODGE = "Dodge";
    static inline const std::string CRITICAL = "Critical";
    static inline const std::string TOWER_HP = "Tower HP: <color=#FFD56E>{0}</color>";
    static inline const std::string UNLOCK_LEVEL = "You must unlock level in order!";
    static inline const std::string SELECT_3_ITEM =
        "You must select 3 items same type and rank to evolution!";
    static inline const std::string MAX_RANK = "Max Rank of Item!";
    static inline const std::string NOT_ENOUGHT_GOLD = "Not enought gold";
    static inline const std::string NOT_ENOUGHT_GEM = "Not enought gem";
    static inline const std::string NOT_ENOUGHT_ENERGY = "Not enought energy";
    static inline const std::string COMING_SOON = "Coming soon!";
    static inline const std::string PURCHASE_SUCCESS = "Purchase success!";
    static inline const std::string TIME_REMAIN = "Today's Left: <color=#A0EFFF>{0}</color>";
    static inline const std::string TIME_FREE_BOX = "Free chest in: <color=#A0EFFF>{0}</color>";
    static inline const std::string COMEBACK_TOMORROW = "Comeback tomorrow!";

    /// The tutorial battle's caption beside the hand.
    static inline const std::string TUTORIAL_AIM = "Drag back to aim \u2014 let go to shoot";
    /// The tutorial's second lesson, once the first arrow is loosed: what mana buys, and head shots.
    static inline const std::string TUTORIAL_SKILLS = "Mana buys skills: heal, repair, arrow rain, shield";
    static inline const std::string TUTORIAL_BOTTLE = "A bottle refills the mana";
    static inline const std::string TUTORIAL_HEAD_SHOT =
        "Aim for the head: a head shot hits ten times harder!";
    /// The banner at a battle's start: `{0}` the map's number, `{1}` the stage's number within the map.
    static inline const std::string FIGHT_BANNER = "{0} - {1} \u00B7 FIGHT!";
    /// After a battle word shown several times at once ("Head shot x3"); `{0}` takes the count.
    static inline const std::string WORD_COUNT = " x{0}";
    /// What a spin won, indexed by the value of `SpinType`; `{0}` takes the amount.
    static inline const std::array<std::string, 7> SPIN_WON = {
        "You won {0} gold!",   "You won {0} gems!",    "You won {0} energy!", "You won {0} mana bottles!",
        "You won a new ring!", "You won a new armor!", "You won a new bow!",
    };
    /// The energy dialog's line when the energy left does not pay for a battle.
    static inline const std::string ENERGY_TOO_LOW = "Not enough energy";
};

}  // namespace fletchwold
