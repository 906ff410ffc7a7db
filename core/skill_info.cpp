/*
 * Computes a skill's value at an item level and fills it into the description.
 */
#include "core/skill_info.h"

#include "core/cut_towards_zero.h"
#include "core/text_data.h"

namespace fletchwold {

float SkillInfo::GetValue(int level) const {
    // 0.25 plus 0.125 per level is 0.5 at level 2, returned as 50.
    const float x = Value + InCreaseValue * static_cast<float>(level);
    return SkillType == SkillType::MORE_ARROW ? x : 100 * x;
}

std::string SkillInfo::GetSkillDes(int level) const {
    // A negative type wraps to a huge index, so one comparison covers both ends.
    const auto index = static_cast<size_t>(SkillType);
    if (index >= TextData::SKILLS_DES.size()) {
        return {};
    }
    return TextData::Format(TextData::SKILLS_DES[index], {CutTowardsZero(GetValue(level))});
}

}  // namespace fletchwold
