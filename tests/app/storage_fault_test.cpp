// The game started on a data folder whose store is in trouble: held by another copy, locked, or beside
// a companion file that cannot be opened. Whatever happens, the stored game stays as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data_game.h"
#include "core/data_game_document.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "tests/app/game_run_test.h"

namespace fletchwold {
namespace {

// Every test starts from a save with known contents and ends by comparing the stored text with it
// character by character. The gems and gold are unusual amounts, so a new game's save could not
// pass for this one.
class StorageFaultTest : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches the folder.
        if (IsSkipped()) return;
        DataGame saved;
        saved.IsTutorial = false;
        saved.PlayerInfo.Gem = 777;
        saved.PlayerInfo.Gold = 4242;
        savedText_ = DataGameDocument::Write(saved);
        // The store is local to SetUp and is gone before the test body sets up its own trouble on
        // the same file.
        fw::SqliteKeyValueStore store(File());
        ASSERT_TRUE(store.Set("Fletchwold", savedText_));
    }
    std::filesystem::path File() const { return dataDir_ / fw::SqliteKeyValueStore::kFileName; }
    std::string Log() const {
        std::ostringstream text;
        text << std::ifstream(dataDir_ / "log.txt").rdbuf();
        return text.str();
    }
    void ExpectTheSaveKept() {
        // This is the name under which a store judged corrupt would be found. Its absence shows
        // that the file was not moved, and the comparison below that its content was not changed.
        EXPECT_FALSE(std::filesystem::exists(dataDir_ / "prefs.sqlite.corrupt-1"));
        fw::SqliteKeyValueStore store(File());
        EXPECT_EQ(store.Get("Fletchwold"), savedText_);
    }

    std::string savedText_;
};

TEST_F(StorageFaultTest, ASecondCopyOnTheSameFolderIsRefusedWithAClearMessage) {
    // The lock lives until the end of the test, so it is still held while the game starts.
    fw::DataFolderLock first(dataDir_);  // the copy already running
    ASSERT_TRUE(first.Held());
    // This start is meant to fail, so the command is built here, with the error output sent to the
    // file that Log() reads.
    const std::string line = GameBinary().string() + " --headless --drive --data-dir " + dataDir_.string() +
                             " < /dev/null > /dev/null 2> " + (dataDir_ / "log.txt").string();
    EXPECT_NE(std::system(line.c_str()), 0);
    EXPECT_NE(Log().find("already running on the data folder"), std::string::npos) << Log();
    ExpectTheSaveKept();
}

TEST_F(StorageFaultTest, AStoreLockedByAnotherProcessIsLeftAloneAndTheGameSaysNothingIsKept) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN EXCLUSIVE takes the lock at once, without waiting for a write. The exclusive locking
    // mode would keep it even after the COMMIT, so the connection must also be closed before the
    // save is read back.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    Run({"step 1", "pause", "resume", "quit"});
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NE(Log().find("not being saved"), std::string::npos) << Log();
    ExpectTheSaveKept();
}

TEST_F(StorageFaultTest, AJournalCompanionThatCannotBeOpenedNeverSetsTheGoodStoreAside) {
    std::filesystem::path wal = File();
    wal += "-wal";
    // A directory stands where SQLite expects its write-ahead log file. The folder inside it keeps
    // it from being removed as an empty directory.
    std::filesystem::create_directories(wal / "inside");
    Run({"step 1", "pause", "quit"});
    EXPECT_NE(Log().find("not being saved"), std::string::npos) << Log();
    // The check opens the same store, so the obstacle has to go first.
    std::filesystem::remove_all(wal);
    ExpectTheSaveKept();
}

}  // namespace
}  // namespace fletchwold
