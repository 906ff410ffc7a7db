#pragma once
#include <string>

namespace fletchwold {

/// The answer to a graph request.
struct GraphResult {
    /// Empty when the request worked.
    std::string error;
    /// The answer's JSON text.
    std::string rawResult;
};

}  // namespace fletchwold
