#pragma once
#include <optional>
#include <string>

namespace fletchwold {

/// The outcome of a social login.
struct LoginResult {
    bool cancelled = false;
    /// Empty when the login worked.
    std::string error;
    /// The logged-in user's id, when the login worked.
    std::optional<std::string> userId;
};

}  // namespace fletchwold
