#pragma once
#include <filesystem>

namespace fw {

/// The folder where the game keeps its files: $XDG_DATA_HOME/<product>, else
/// ~/.local/share/<product> (fw::Product), unless overridden (the --data-dir flag).
class DataFolder {
  public:
    /// The folder, created (with its parents) if missing. Empty path when it cannot be created.
    static std::filesystem::path Get();
    /// Uses `folder` from now on; an empty path restores the default.
    static void SetOverride(const std::filesystem::path& folder);
    /// The default folder from the environment, without creating it.
    static std::filesystem::path Default();
};

}  // namespace fw
