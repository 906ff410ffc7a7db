#include "engine/storage/data_folder_lock.h"

#include <gtest/gtest.h>

#include "tests/engine/storage/temp_folder.h"

namespace fw {
namespace {

TEST(DataFolderLockTest, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
    TempFolder temp;
    {
        DataFolderLock first(temp.Path());
        ASSERT_TRUE(first.Held()) << first.Error();
        // A second open of the lock file stands for a second copy of the game.
        DataFolderLock second(temp.Path());
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_NE(second.Error().find("another copy"), std::string::npos) << second.Error();
    }
    EXPECT_TRUE(DataFolderLock(temp.Path()).Held());
    EXPECT_FALSE(DataFolderLock(temp.Path() / "missing").Held());
}

}  // namespace
}  // namespace fw
