#pragma once
#include <map>
#include <string>
#include <variant>

namespace fletchwold {

/// The parameters of a social-network app event or purchase: text or numbers by name.
using SocialParameters = std::map<std::string, std::variant<std::string, double>>;

}  // namespace fletchwold
