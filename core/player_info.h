#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/property_info.h"

namespace fletchwold {

/// The wallet and the inventory. Plain record with the inventory's operations.
struct PlayerInfo {
    /// Free gem and gold rewards left today.
    int FreeGemCount = 5;
    int FreeGoldCount = 5;
    int Energy = 0;
    int Gem = 0;
    int Gold = 0;
    /// Tagged UTC moment (see Moment) from which the next energy point is counted; 0 = never ran.
    int64_t TimeEnergy = 0;
    int ManaBotle = 0;
    /// The owned items in inventory order. Never holds null.
    std::vector<std::shared_ptr<fletchwold::PropertyInfo>> PropertyInfo;
    int TowerLevel = 0;
    /// Identifier of the next created item.
    int LastId = 0;

    /// Stable sort by PropertyInfo::Priority, highest first.
    void SortProperty();
    /// Appends the item (not null).
    void AddProperty(std::shared_ptr<fletchwold::PropertyInfo> propertyInfo);
    /// Removes the first entry that is this very item; nothing if absent.
    void RemoveProperty(const fletchwold::PropertyInfo* propertyInfo);
    /// The first item whose definition has this Id, or null.
    std::shared_ptr<fletchwold::PropertyInfo> GetyPropertyInfo(int id) const;
    /// The first item in use of this kind, or null.
    std::shared_ptr<fletchwold::PropertyInfo> GetPropertyUsed(PropertyType type) const;
    /// Sums over the items in use of their values at their levels.
    float GetBonusHp() const;
    float GetBonusDmg() const;
    float GetBonusMana() const;
    /// Fill of the equipment summary bars, from the base bonuses of the items in use.
    float GetHPPoint() const;
    float GetDMGPoint() const;
    float GetManaPoint() const;

    /// Same values and items of equal contents in the same order.
    bool operator==(const PlayerInfo& other) const;
};

}  // namespace fletchwold
