/*
 * Picks the folder for the game's files and creates it on request. Get prefers the override, else
 * asks Default, and decides anew on each call, so SetOverride takes effect from the next one.
 * Failure is logged and comes back as an empty path, which callers have to check for.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/app/log.h"
#include "engine/app/product.h"

namespace fw {
namespace {
std::filesystem::path& Override() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / Product::name();
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / Product::name();
    }
    std::error_code error;
    return std::filesystem::temp_directory_path(error) / Product::name();
}

void DataFolder::SetOverride(const std::filesystem::path& folder) { Override() = folder; }

std::filesystem::path DataFolder::Get() {
    const std::filesystem::path folder = Override().empty() ? Default() : Override();
    std::error_code error;
    // A folder that already exists is no error, and this overload reports failures through `error`
    // instead of throwing.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Error("The data folder " + folder.string() + " cannot be made: " + error.message());
        return {};
    }
    return folder;
}

}  // namespace fw
