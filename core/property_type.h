#pragma once
#include <optional>
#include <string_view>

namespace fletchwold {

/// Kind of an equipment item. The values are stored nowhere as numbers (the saved game names them),
/// but rules use them: an item's sort priority subtracts the value.
enum class PropertyType : int { ARMOR = 0, BOW = 1, RING = 2 };

/// The member's name as the saved game writes it ("ARMOR", "BOW", "RING").
std::string_view PropertyTypeName(PropertyType type);
/// The member named exactly `name`; none for any other text.
std::optional<PropertyType> ParsePropertyType(std::string_view name);

}  // namespace fletchwold
