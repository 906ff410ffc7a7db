/*
 * Checks where the data folder lands: the default path worked out from the environment, then the
 * folder that is really created, with and without an override. The environment, the product name
 * and the override are all process-wide, so the tests set what they need first and put the
 * environment and the override back.
 */
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/log.h"
#include "engine/app/product.h"

namespace fw {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old value is copied before the change because setenv
    // may invalidate the pointer from getenv. The name is kept as a bare pointer, so it must
    // outlive this object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The folder is named after the product the app names (the engine knows no game).
TEST(DataFolderTest, DefaultFollowsTheBaseDirectoryRules) {
    Product::SetName("fletchwold");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        ScopedEnv home("HOME", "/home/ann");
        EXPECT_EQ(DataFolder::Default(), std::filesystem::path("/srv/data/fletchwold"));
    }
    // An empty or relative XDG_DATA_HOME counts as unset, so the path is built from HOME instead.
    for (const char* unusable : {"", "relative/data"}) {
        ScopedEnv xdg("XDG_DATA_HOME", unusable);
        ScopedEnv home("HOME", "/home/ann");
        EXPECT_EQ(DataFolder::Default(), std::filesystem::path("/home/ann/.local/share/fletchwold"))
            << unusable;
    }
}

TEST(DataFolderTest, TheFolderInUseIsCreatedOnDemandAndCanBeOverridden) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fw_data_folder_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    Product::SetName("fletchwold");
    {
        ScopedEnv xdg("XDG_DATA_HOME", root.c_str());
        EXPECT_EQ(DataFolder::Get(), root / "fletchwold");
        EXPECT_TRUE(std::filesystem::is_directory(root / "fletchwold"));

        // The override is used as given, without the product name added, and its missing parents
        // are created too.
        DataFolder::SetOverride(root / "given" / "dir");
        EXPECT_EQ(DataFolder::Get(), root / "given" / "dir");
        EXPECT_TRUE(std::filesystem::is_directory(root / "given" / "dir"));

        Log::SetSink([](Log::Level, const std::string&) {});
        // A regular file will stand at this path, so no folder can be made there and Get answers
        // with an empty path.
        DataFolder::SetOverride(root / "fletchwold" / "blocked");
        std::filesystem::create_directories(root / "fletchwold");
        std::ofstream(root / "fletchwold" / "blocked") << "a file, not a folder";
        EXPECT_EQ(DataFolder::Get(), std::filesystem::path());
        Log::SetSink(nullptr);

        // An empty path clears the override, which would otherwise stay in force for later tests.
        DataFolder::SetOverride({});
        EXPECT_EQ(DataFolder::Get(), root / "fletchwold");
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace fw
