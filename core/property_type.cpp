/*
 * Converts PropertyType to and from its saved name through one table, listed in the order of the
 * enum's values.
 */
#include "core/property_type.h"

#include "core/enum_names.h"

namespace fletchwold {
namespace {
constexpr EnumNames<PropertyType, 3> kNames({"ARMOR", "BOW", "RING"});
}  // namespace

std::string_view PropertyTypeName(PropertyType type) { return kNames.Name(type); }
std::optional<PropertyType> ParsePropertyType(std::string_view name) { return kNames.Parse(name); }

}  // namespace fletchwold
