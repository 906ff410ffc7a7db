#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fletchwold {

/// The stand-ins' files in the data folder. A replacement lands whole or not at all (a temporary file,
/// flushed to the disk, then renamed over the old one), so a crash at any moment leaves either the old
/// or the new content. Appends add one whole line each.
class DataFile {
  public:
    /// The file of that name in the data folder; empty when there is no data folder.
    static std::filesystem::path InDataFolder(std::string_view name);

    /// The whole content; none when the file is missing or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// The lines of the file (none when it is missing), without their line ends; blank lines skipped.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file);
    /// Replaces the content durably. False when the new content did not land (the old one stays).
    static bool Replace(const std::filesystem::path& file, std::string_view content);
    /// Appends `line` and a line end in one write. False when it did not land.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);
};

}  // namespace fletchwold
