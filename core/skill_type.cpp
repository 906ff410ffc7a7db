/*
 * Converts SkillType to and from its saved name through one table, listed in the order of the
 * enum's values. Respelling an entry would stop ParseSkillType from recognising names already
 * saved.
 */
#include "core/skill_type.h"

#include "core/enum_names.h"

namespace fletchwold {
namespace {
constexpr EnumNames<SkillType, kSkillTypeCount> kNames({
    "DODGE",
    "HP_REGENERATE",
    "MANA_REGENERATE",
    "CANT_BE_STUN",
    "CANT_BE_POISON",
    "CRIT_RATE",
    "STUN",
    "POISON",
    "KNOCK_OUT",
    "MORE_ARROW",
    "IMMUNUE_TO_LETHAL",
    "REDUCE_ITEM_PRICE",
    "DAMAGE_REDUCE",
});
}  // namespace

std::string_view SkillTypeName(SkillType type) { return kNames.Name(type); }
std::optional<SkillType> ParseSkillType(std::string_view name) { return kNames.Parse(name); }

}  // namespace fletchwold
