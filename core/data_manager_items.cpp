/*
 * Builds new items at random and raises existing ones by a star. Creation clamps the grade, takes
 * the next id from the saved game, then draws picture, stat profile, skills and bonuses in that
 * order from the one seeded generator, so moving a draw changes what a given seed produces.
 * Evolution reuses the same picture draw, allowed-skill list and skill count, but touches neither
 * the id counter nor the bonuses.
 */
#include <algorithm>
#include <limits>

#include "core/character_property.h"
#include "core/data_manager.h"
#include "core/preference.h"
#include "core/property_info.h"
#include "engine/app/random.h"

namespace fletchwold {
namespace {

using enum SkillType;

// The bonuses of a new item: each range is a uniform draw with both ends included.
struct StatProfile {
    int damageMin, damageMax;
    float damageIncrease;
    // False leaves the item's hit point bonus at its initial value and skips that draw, so a bow
    // makes one call fewer to the generator.
    bool drawsHp;
    int hpMin, hpMax;
    float hpIncrease;
    int manaMin, manaMax;
    float manaIncrease;
};

// By profile 0, 1, 2. Armors and rings share their profiles; bows have no hit points.
constexpr StatProfile kArmorAndRingProfiles[] = {
    {1, 2, 0.25f, true, 8, 10, 2.0f, 4, 6, 1.0f},
    {1, 2, 0.25f, true, 1, 2, 0.25f, 8, 10, 2.0f},
    {1, 2, 0.25f, true, 3, 5, 1.0f, 6, 8, 1.5f},
};
constexpr StatProfile kBowProfiles[] = {
    {2, 4, 0.5f, false, 0, 0, 0.0f, 4, 6, 1.0f},
    {1, 2, 0.25f, false, 0, 0, 0.0f, 8, 10, 2.0f},
    {2, 4, 0.35f, false, 0, 0, 0.0f, 6, 8, 1.5f},
};

// Range excludes its upper end, hence the + 1: for 8 and 10 it is asked for [8, 11) and gives 8, 9
// or 10.
int DrawInclusive(int min, int max) { return fw::Random::Range(min, max + 1); }

// Draws in the order damage, hit points (not for bows), mana.
void ApplyProfile(const StatProfile& profile, CharacterProperty& item) {
    item.BonusDamage = static_cast<float>(DrawInclusive(profile.damageMin, profile.damageMax));
    item.InscreaseBonusDamage = profile.damageIncrease;
    if (profile.drawsHp) item.BonusHp = static_cast<float>(DrawInclusive(profile.hpMin, profile.hpMax));
    item.InscreaseBonusHp = profile.hpIncrease;
    item.BonusMana = static_cast<float>(DrawInclusive(profile.manaMin, profile.manaMax));
    item.InscreaseBonusMana = profile.manaIncrease;
}

int ClampStar(int star) { return std::clamp(star, 0, DataManager::MaxStar); }

}  // namespace

int DataManager::SkillCount(int star) {
    // One and two stars both carry one skill, so the step between them adds none. Each count is
    // below the number of skills a known kind allows at that grade, so distinct draws can always
    // fill it.
    constexpr int kSkillsByStar[MaxStar + 1] = {0, 1, 1, 2, 3, 4};
    return kSkillsByStar[ClampStar(star)];
}

SkillInfo DataManager::CreateSkill(SkillType type) const {
    // The enum value indexes both tables, so reordering SkillType means reordering them too.
    const auto index = static_cast<size_t>(type);
    SkillInfo skill;
    skill.SkillType = type;
    skill.Value = _baseSkillValue[index];
    skill.InCreaseValue = _skillIncreaseValue[index];
    return skill;
}

int DataManager::RandomOutFit(int star) const {
    const std::vector<int>& pictures = OutFitSort[static_cast<size_t>(ClampStar(star))];
    return pictures[static_cast<size_t>(fw::Random::Range(0, static_cast<int>(pictures.size())))];
}

std::vector<SkillType> DataManager::GetListSkillTypes(PropertyType propertyType, int star) const {
    switch (propertyType) {
        case PropertyType::ARMOR:
            if (star <= 2) return {DODGE, HP_REGENERATE, MANA_REGENERATE};
            return {DODGE, HP_REGENERATE, MANA_REGENERATE, CANT_BE_STUN, CANT_BE_POISON, DAMAGE_REDUCE};
        case PropertyType::BOW:
            if (star <= 2) return {CRIT_RATE, POISON, KNOCK_OUT};
            if (star == 3) return {CRIT_RATE, POISON, KNOCK_OUT, STUN};
            return {CRIT_RATE, STUN, POISON, KNOCK_OUT, MORE_ARROW};
        case PropertyType::RING:
            return {DODGE, HP_REGENERATE, MANA_REGENERATE, REDUCE_ITEM_PRICE, IMMUNUE_TO_LETHAL};
    }
    // Reached only by a kind not in the switch; both callers then add no skill.
    return {};
}

CharacterProperty DataManager::CreateProperty(PropertyType propertyType, int star) {
    star = ClampStar(star);
    // A reference into the saved game, so the increment below changes the stored counter itself.
    int& lastId = Preference::Instance().DataGame.PlayerInfo.LastId;
    CharacterProperty item;
    item.PropertyType = propertyType;
    item.Star = star;
    item.Id = lastId;
    item.IdAvatar = RandomOutFit(star);
    // Stops at the largest int, because signed overflow is undefined.
    if (lastId < std::numeric_limits<int>::max()) ++lastId;

    const int profile = fw::Random::Range(0, 3);

    // The skills come in the order of the draws; an unknown kind allows none.
    const std::vector<SkillType> allowed = GetListSkillTypes(propertyType, star);
    // The positions are distinct, so an item never starts with the same skill twice. A 3-star bow
    // draws 2 of its 4 positions.
    for (int position : RandomNumbers(SkillCount(star), static_cast<int>(allowed.size()))) {
        item.SkillInfo.push_back(CreateSkill(allowed[static_cast<size_t>(position)]));
    }

    const StatProfile* profiles = propertyType == PropertyType::BOW ? kBowProfiles : kArmorAndRingProfiles;
    ApplyProfile(profiles[profile], item);
    return item;
}

void DataManager::EvolutionProperty(PropertyInfo& propertyInfo) {
    CharacterProperty& item = propertyInfo.CharacterProperty;
    item.Star = item.Star >= MaxStar ? MaxStar : item.Star + 1;
    item.IdAvatar = RandomOutFit(item.Star);
    // At most one skill is added per call. From 2 to 3 stars the count rises from 1 to 2, so an
    // item with one skill goes on; from 1 to 2 stars it stays 1 and the method ends here.
    if (static_cast<int>(item.SkillInfo.size()) >= SkillCount(item.Star)) return;

    // The list is read for the grade just reached, so a bow rising from 3 to 4 stars can already
    // draw MORE_ARROW.
    std::vector<SkillType> candidates = GetListSkillTypes(item.PropertyType, item.Star);
    const auto isOwned = [&item](SkillType type) {
        return std::any_of(item.SkillInfo.begin(), item.SkillInfo.end(),
                           [type](const SkillInfo& skill) { return skill.SkillType == type; });
    };
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), isOwned), candidates.end());
    // Only a kind with no allowed list leaves no candidate; such an item keeps what it has.
    if (candidates.empty()) return;
    const int chosen = fw::Random::Range(0, static_cast<int>(candidates.size()));
    item.AddSkill(CreateSkill(candidates[static_cast<size_t>(chosen)]));
}

}  // namespace fletchwold
