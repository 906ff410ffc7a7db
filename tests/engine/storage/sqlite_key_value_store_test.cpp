/*
 * Puts the SQLite store in front of good, damaged, blocked and locked files and checks what
 * happens to the bytes on disk. Damage leads to a rename and a fresh database, while a lock or a
 * missing parent folder leaves the store closed. Inner scopes matter throughout: a store must be
 * closed before its file is reopened, read raw or locked by another connection.
 */
#include "engine/storage/sqlite_key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/log.h"
#include "tests/engine/storage/temp_folder.h"

namespace fw {
namespace {

// Log output is silenced because several tests provoke failures on purpose; the default sink
// returns after each one.
class SqliteKeyValueStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink([](Log::Level, const std::string&) {});
    }
    void TearDown() override { Log::SetSink(nullptr); }

    void WriteFile(const std::filesystem::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string ReadFile(const std::filesystem::path& path) {
        std::ostringstream content;
        // A missing file and an empty one both read as an empty string, so compare only against
        // content that is not empty.
        content << std::ifstream(path, std::ios::binary).rdbuf();
        return content.str();
    }
    std::filesystem::path Aside(int n) { return folder_ / ("prefs.sqlite.corrupt-" + std::to_string(n)); }

    TempFolder temp_;
    // Refers to the path inside temp_, and file_ is built from it in turn, so these three members
    // must stay in this order.
    const std::filesystem::path& folder_ = temp_.Path();
    const std::filesystem::path file_ = folder_ / SqliteKeyValueStore::kFileName;
};

TEST_F(SqliteKeyValueStoreTest, EntriesSurviveReopeningInWalMode) {
    {
        SqliteKeyValueStore store(file_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.Set("Fletchwold", "<DataGame />"));
    }
    SqliteKeyValueStore store(file_);
    EXPECT_EQ(store.Get("Fletchwold"), "<DataGame />");
    EXPECT_TRUE(store.MovedAsideTo().empty());

    // WAL mode is recorded in the database file itself, so a separate plain connection can see it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    // The column text is valid only until the statement is finalized, and sqlite3_close refuses
    // while a statement is still open.
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(SqliteKeyValueStoreTest, ADamagedFileIsMovedAsideNeverDeleted) {
    const std::string garbage = "this was never a database, but it may be all the player has";
    WriteFile(file_, garbage);
    // The journal belongs to the damaged file, so it has to move along with it instead of lying
    // beside the fresh database.
    WriteFile(folder_ / "prefs.sqlite-wal", "journal");
    {
        SqliteKeyValueStore store(file_);
        ASSERT_TRUE(store.IsOpen());
        EXPECT_EQ(store.MovedAsideTo(), Aside(1));
        EXPECT_EQ(store.Get("Fletchwold"), std::nullopt);
        EXPECT_TRUE(store.Set("Fletchwold", "fresh"));
    }
    EXPECT_EQ(ReadFile(Aside(1)), garbage);
    EXPECT_EQ(ReadFile(folder_ / "prefs.sqlite.corrupt-1-wal"), "journal");

    // A damaged database (a good header, a ruined body) goes the same way, to the next free name.
    std::string database = ReadFile(file_);
    ASSERT_GT(database.size(), 4096u);
    // The SQLite header fills the first 100 bytes, so overwriting starts right after it and the
    // file still looks like a database at first glance.
    for (size_t i = 100; i < database.size(); ++i) {
        database[i] = static_cast<char>(0xA5);
    }
    WriteFile(file_, database);
    // Intact pages left in a journal could stand in for the ruined ones and hide the damage.
    // Removing a file that is not there is no error.
    std::filesystem::remove(folder_ / "prefs.sqlite-wal");
    SqliteKeyValueStore store(file_);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_EQ(store.MovedAsideTo(), Aside(2));
    EXPECT_EQ(ReadFile(Aside(2)), database);
    EXPECT_EQ(ReadFile(Aside(1)), garbage);
}

TEST_F(SqliteKeyValueStoreTest, ADirectoryInTheWayIsMovedAsideToo) {
    std::filesystem::create_directories(file_ / "inside");
    SqliteKeyValueStore store(file_);
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(std::filesystem::is_directory(Aside(1) / "inside"));
}

TEST_F(SqliteKeyValueStoreTest, AStoreThatCannotBeMadeRefusesEveryWrite) {
    // The parent folder does not exist and the store does not create it. The object can still be
    // called: reads find nothing and writes return false.
    SqliteKeyValueStore store(folder_ / "missing" / "prefs.sqlite");
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.Set("Fletchwold", "x"));
    EXPECT_EQ(store.Get("Fletchwold"), std::nullopt);
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST_F(SqliteKeyValueStoreTest, AFileLockedByAnotherProgramIsLeftAlone) {
    {
        SqliteKeyValueStore store(file_);
        ASSERT_TRUE(store.Set("Fletchwold", "kept"));
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode shuts
    // them out as well.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        // The wait is the same whatever its length; a short one keeps the test quick.
        SqliteKeyValueStore store(file_, std::chrono::milliseconds(50));
        // A busy file is not a damaged one: the store gives up after its wait and renames nothing.
        EXPECT_FALSE(store.IsOpen());
        EXPECT_TRUE(store.MovedAsideTo().empty());
    }
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    // In exclusive locking mode the commit does not release the file lock; closing the connection
    // does, so it must come before the reopening below.
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(Aside(1)));
    EXPECT_EQ(SqliteKeyValueStore(file_).Get("Fletchwold"), "kept");
}

}  // namespace
}  // namespace fw
