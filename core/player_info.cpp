/*
 * Keeps the inventory and derives the player's equipment figures from it. The lookups and sums
 * walk the same list of shared items and dereference each entry unchecked, so they rely on
 * AddProperty turning null away. Nothing is cached: a change to an item or its InUse flag shows in
 * the next call.
 */
#include "core/player_info.h"

#include <algorithm>

#include "core/data_manager.h"

namespace fletchwold {
namespace {
using Items = std::vector<std::shared_ptr<PropertyInfo>>;

// Passes each item in use to `value` and adds up the results; with nothing in use the sum is 0.
template <typename Value>
float SumInUse(const Items& items, Value value) {
    float sum = 0;
    for (const auto& item : items) {
        if (item->InUse) {
            sum += value(*item);
        }
    }
    return sum;
}
}  // namespace

void PlayerInfo::SortProperty() {
    std::stable_sort(PropertyInfo.begin(), PropertyInfo.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

// The type is written with its namespace because inside the class plain PropertyInfo means the
// member list.
void PlayerInfo::AddProperty(std::shared_ptr<fletchwold::PropertyInfo> propertyInfo) {
    if (propertyInfo) {
        PropertyInfo.push_back(std::move(propertyInfo));
    }
}

void PlayerInfo::RemoveProperty(const fletchwold::PropertyInfo* propertyInfo) {
    const auto found = std::find_if(PropertyInfo.begin(), PropertyInfo.end(),
                                    [&](const auto& item) { return item.get() == propertyInfo; });
    // The match is by address, so an equal but separate item stays. Erasing drops the inventory's
    // share of ownership, and if that was the last one the caller's pointer is dangling
    // afterwards.
    if (found != PropertyInfo.end()) {
        PropertyInfo.erase(found);
    }
}

std::shared_ptr<PropertyInfo> PlayerInfo::GetyPropertyInfo(int id) const {
    for (const auto& item : PropertyInfo) {
        if (item->CharacterProperty.Id == id) {
            return item;
        }
    }
    return nullptr;
}

// If two items of a kind are in use, the earlier one wins, so SortProperty can change the answer;
// the sums count both.
std::shared_ptr<PropertyInfo> PlayerInfo::GetPropertyUsed(PropertyType type) const {
    for (const auto& item : PropertyInfo) {
        if (item->InUse && item->CharacterProperty.PropertyType == type) {
            return item;
        }
    }
    return nullptr;
}

float PlayerInfo::GetBonusHp() const {
    return SumInUse(PropertyInfo, [](const fletchwold::PropertyInfo& item) { return item.GetHP(); });
}
float PlayerInfo::GetBonusDmg() const {
    return SumInUse(PropertyInfo, [](const fletchwold::PropertyInfo& item) { return item.GetDamage(); });
}
float PlayerInfo::GetBonusMana() const {
    return SumInUse(PropertyInfo, [](const fletchwold::PropertyInfo& item) { return item.GetMana(); });
}

float PlayerInfo::GetHPPoint() const {
    const float base = DataManager::BaseHP;
    const float bonus = SumInUse(
        PropertyInfo, [](const fletchwold::PropertyInfo& item) { return item.CharacterProperty.BonusHp; });
    // The bar is full at a bonus of 20 and is not capped above that. With a base of 100, a bonus
    // of 10 gives 110 / 120, about 0.92.
    return (base + bonus) / (base + 20);
}

float PlayerInfo::GetDMGPoint() const {
    const float base = DataManager::BaseDamage;
    const float bonus = SumInUse(PropertyInfo, [](const fletchwold::PropertyInfo& item) {
        return item.CharacterProperty.BonusDamage;
    });
    return (base + bonus) / (base + 6);
}

float PlayerInfo::GetManaPoint() const {
    // The bar's scale takes a tenth of the base mana, cut to an integer.
    const float base = static_cast<float>(DataManager::BaseMana / 10);
    const float bonus = SumInUse(
        PropertyInfo, [](const fletchwold::PropertyInfo& item) { return item.CharacterProperty.BonusMana; });
    // Only the base is scaled down; the bonus goes in whole, so 30 points fill the bar.
    return (base + bonus) / (base + 30);
}

// Items are compared by content because Preference checks the live tree against a copy with its
// own item objects, where pointers would differ. A field left out of this list would not count as
// a change.
bool PlayerInfo::operator==(const PlayerInfo& other) const {
    const auto sameItems = [](const Items& a, const Items& b) {
        // Passing both ends makes lists of different lengths unequal instead of reading past the
        // shorter one.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return *x == *y; });
    };
    return FreeGemCount == other.FreeGemCount && FreeGoldCount == other.FreeGoldCount &&
           Energy == other.Energy && Gem == other.Gem && Gold == other.Gold &&
           TimeEnergy == other.TimeEnergy && ManaBotle == other.ManaBotle &&
           sameItems(PropertyInfo, other.PropertyInfo) && TowerLevel == other.TowerLevel &&
           LastId == other.LastId;
}

}  // namespace fletchwold
