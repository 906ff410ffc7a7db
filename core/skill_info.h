#pragma once
#include <string>

#include "core/skill_type.h"

namespace fletchwold {

/// One skill of an item. Plain record; stored in the saved game inside its item's definition.
struct SkillInfo {
    /// Level of the owning item, copied in just before a battle (PropertyInfo::GetSkillAndLevel).
    int Level = 0;
    fletchwold::SkillType SkillType = fletchwold::SkillType::DODGE;
    /// Value at item level 0.
    float Value = 0;
    /// Added per item level.
    float InCreaseValue = 0;

    /// The value at `level`: a count for MORE_ARROW, a percentage (100 x) for every other type.
    float GetValue(int level) const;
    /// The skill's text with "{0}" replaced by GetValue(level) cut towards zero.
    std::string GetSkillDes(int level) const;

    bool operator==(const SkillInfo&) const = default;
};

}  // namespace fletchwold
