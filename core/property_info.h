#pragma once
#include <string>
#include <vector>

#include "core/character_property.h"

namespace fletchwold {

/// One owned equipment item: its level, the rank that caps the level, the worn flag and its definition.
/// Held by PlayerInfo through shared_ptr: the inventory operations work on identity, and screens keep
/// the items they show.
struct PropertyInfo {
    /// Upgrade level from 0, at most MaxLevel() - 1.
    int Level = 0;
    /// Stars when the item was obtained; fixed for its life.
    int Rank = 0;
    bool InUse = false;
    /// The definition. Always present (every creator sets it), so nobody has to test for it.
    fletchwold::CharacterProperty CharacterProperty;

    /// Stars x 10 minus the kind: more stars first, then armor, bow, ring.
    int Priority() const;
    /// Rank x 10 + 10.
    int MaxLevel() const;
    /// Display band of the current stars: 0 for 0-1, 1 for 2-3, 2 for 4, 3 for 5 or more.
    int RankId() const;
    /// The definition's values at this item's level.
    float GetDamage() const;
    float GetHP() const;
    float GetMana() const;
    /// "- <skill text>\n" for each skill in order; empty without skills.
    std::string GetSkillDes() const;
    /// Writes this item's Level into every skill and returns the stored skills themselves.
    std::vector<SkillInfo>& GetSkillAndLevel();

    bool operator==(const PropertyInfo&) const = default;
};

}  // namespace fletchwold
