#pragma once
#include <optional>
#include <string_view>

namespace fletchwold {

/// Which skill an item grants. The value indexes the per-type tables (base value, increase, text).
enum class SkillType : int {
    DODGE = 0,
    HP_REGENERATE = 1,
    MANA_REGENERATE = 2,
    CANT_BE_STUN = 3,
    CANT_BE_POISON = 4,
    CRIT_RATE = 5,
    STUN = 6,
    POISON = 7,
    KNOCK_OUT = 8,
    MORE_ARROW = 9,
    IMMUNUE_TO_LETHAL = 10,
    REDUCE_ITEM_PRICE = 11,
    DAMAGE_REDUCE = 12,
};

/// Number of members; every per-type table has this many entries.
inline constexpr int kSkillTypeCount = 13;

/// The member's name as the saved game writes it ("DODGE", ...).
std::string_view SkillTypeName(SkillType type);
/// The member named exactly `name`; none for any other text.
std::optional<SkillType> ParseSkillType(std::string_view name);

}  // namespace fletchwold
