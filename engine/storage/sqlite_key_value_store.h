#pragma once
#include <chrono>
#include <filesystem>

#include "engine/storage/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fw {

/// The game's persistent store: one SQLite file with the table kv(key TEXT PRIMARY KEY, value TEXT),
/// in WAL mode with synchronous=FULL, so a write reported as done survives a crash or power loss.
/// Each write is a single statement, hence its own transaction. Keys and values are always bound as
/// parameters, never spliced into SQL. Values are stored as UTF-8 text exactly as given.
///
/// A file that cannot be opened as a database, or fails SQLite's quick check, is moved aside as
/// "<file>.corrupt-<n>" (with its -wal and -shm companions), never deleted, and a fresh store is made.
/// A file locked by another process is left alone; the store then stays closed.
class SqliteKeyValueStore final : public KeyValueStore {
  public:
    /// Default file name inside the data folder.
    static constexpr const char* kFileName = "prefs.sqlite";

    /// How long an operation waits for a file another copy of the game holds for a moment.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

    /// Opens or creates the store at `file`. Check IsOpen(): a closed store reads nothing and
    /// refuses every write. `busyTimeout` is how long to wait for a lock held by another process.
    explicit SqliteKeyValueStore(const std::filesystem::path& file,
                                 std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    /// Where a damaged file was moved to at opening; empty if none was.
    const std::filesystem::path& MovedAsideTo() const { return movedAsideTo_; }

    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Has(std::string_view key) override;
    std::vector<std::string> Keys() override;

  private:
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen(const std::filesystem::path& file);
    void Close();
    bool MoveAside(const std::filesystem::path& file);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* keys_ = nullptr;
    std::filesystem::path movedAsideTo_;
    std::chrono::milliseconds busyTimeout_;
};

}  // namespace fw
