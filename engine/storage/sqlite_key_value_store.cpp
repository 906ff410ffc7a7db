/*
 * Keeps text entries in one SQLite file through four statements, prepared once at opening and
 * reused by the operations. The constructor tries the file, and on damage moves it aside and tries
 * once more; if no attempt succeeds, the handle stays null and each operation returns early. An
 * operation wraps its statement in a StatementUse, which resets it on the way out so the next can
 * bind afresh. Opening failures pass through one lambda that logs, closes and sorts them into
 * damaged or merely failed.
 */
#include "engine/storage/sqlite_key_value_store.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/app/log.h"

namespace fw {
namespace {
// Binds without copying: every statement is stepped and reset before the bound text goes away.
bool BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

// Resets a statement when it goes out of scope, whatever path the caller takes.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // A SELECT left on a row would keep its read transaction open, and SQLite refuses to bind
        // to a statement that is still mid-run. Clearing the bindings then drops the pointers into
        // the caller's text.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, SQLITE_CORRUPT. A busy or locked file is not damage, so it is never moved
    // aside.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
}
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& file,
                                         std::chrono::milliseconds busyTimeout)
    : busyTimeout_(busyTimeout) {
    OpenResult result = TryOpen(file);
    // Only one retry, and only once the damaged file is out of the way; the second attempt then
    // finds no file and creates one.
    if (result == OpenResult::Damaged && MoveAside(file)) {
        result = TryOpen(file);
    }
    if (result != OpenResult::Ok) {
        Close();
        Log::Error("The store " + file.string() + " cannot be opened; nothing will be kept.");
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::TryOpen(const std::filesystem::path& file) {
    Close();
    std::error_code ignored;
    // Asked before opening, since SQLITE_OPEN_CREATE may make the file. A path where nothing
    // existed can only end as Failed, as there is nothing to move aside.
    const bool existed = std::filesystem::exists(file, ignored);
    const auto fail = [&](int code, const char* step) {
        // Copied before Close(), because the message belongs to the connection. Without a
        // connection, only the code can be put into words.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        Log::Warn("The store " + file.string() + " failed to " + step + ": " + reason);
        Close();
        return existed && IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    };
    // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use this
    // store at the same time.
    int code = sqlite3_open_v2(file.c_str(), &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        return fail(code, "open");
    }
    sqlite3_extended_result_codes(db_, 1);
    // A damaged file must move aside as it is: no checkpoint may fold its journal into it on closing.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another copy of the game may hold the file for a moment; wait rather than fail at once.
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    // WAL with a full sync at every commit: a write reported done survives a crash or power loss.
    code = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return fail(code, "set its journal");
    }
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // A sound database gives the single row "ok"; a damaged one gives rows describing its
        // problems. Decided before the finalize below, which frees the verdict's text.
        const bool healthy = code == SQLITE_ROW && verdict && std::string_view(verdict) == "ok";
        sqlite3_finalize(check);
        if (!healthy) {
            // A row with another verdict still steps as SQLITE_ROW, so it is reported as
            // corruption; other codes, such as a busy file, keep their own meaning.
            return fail(code == SQLITE_ROW ? SQLITE_CORRUPT : code, "pass its check");
        }
    } else {
        return fail(code, "check itself");
    }
    code = sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)", nullptr,
                        nullptr, nullptr);
    if (code != SQLITE_OK) {
        return fail(code, "create its table");
    }
    // Prepared after the table exists, since SQLite resolves table names while preparing.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT value FROM kv WHERE key = ?1"},
        {&set_,
         "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&keys_, "SELECT key FROM kv ORDER BY key"},
    };
    for (const auto& [statement, sql] : statements) {
        code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) {
            return fail(code, "prepare its statements");
        }
    }
    // The file has proved healthy, so closing may again fold the journal into it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

void SqliteKeyValueStore::Close() {
    // Statements go first: sqlite3_close refuses a connection that still has any. Finalizing null
    // does nothing and the pointers are cleared, so this can run on a half-opened store or twice
    // in a row.
    for (sqlite3_stmt** statement : {&get_, &set_, &delete_, &keys_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool SqliteKeyValueStore::MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path target;
    // Takes the first free number, so earlier damaged copies are kept: if "prefs.sqlite.corrupt-1"
    // exists, the file becomes "prefs.sqlite.corrupt-2", and its journal
    // "prefs.sqlite.corrupt-2-wal", the name SQLite looks for beside it.
    for (int n = 1;; ++n) {
        target = file;
        target += ".corrupt-" + std::to_string(n);
        if (!std::filesystem::exists(target, error) && !error) {
            break;
        }
        if (error) {
            return false;
        }
    }
    std::filesystem::rename(file, target, error);
    if (error) {
        Log::Error("The damaged store " + file.string() + " could not be moved aside: " + error.message());
        return false;
    }
    // The journal files belong with the database they journal; they move with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path companion = file;
        companion += suffix;
        std::filesystem::path companionTarget = target;
        companionTarget += suffix;
        if (std::filesystem::exists(companion, error)) {
            std::filesystem::rename(companion, companionTarget, error);
        }
    }
    movedAsideTo_ = target;
    Log::Error("The damaged store " + file.string() + " was moved to " + target.string() +
               "; a new one is made.");
    return true;
}

std::optional<std::string> SqliteKeyValueStore::Get(std::string_view key) {
    if (!db_) {
        return std::nullopt;
    }
    StatementUse use(get_);
    if (!BindText(get_, 1, key)) {
        return std::nullopt;
    }
    const int code = sqlite3_step(get_);
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        const int size = sqlite3_column_bytes(get_, 0);
        // The size comes from SQLite, not from a terminator, so a value with NUL bytes inside is
        // returned whole. The copy is made before StatementUse resets the statement and ends the
        // text's life. A NULL column reads as an empty string.
        return text ? std::string(text, static_cast<size_t>(size)) : std::string();
    }
    if (code != SQLITE_DONE) {
        Log::Error("The store could not read \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
    }
    return std::nullopt;
}

bool SqliteKeyValueStore::Set(std::string_view key, std::string_view value) {
    if (!db_) {
        return false;
    }
    StatementUse use(set_);
    if (!BindText(set_, 1, key) || !BindText(set_, 2, value)) {
        return false;
    }
    // The write commits within this step, so SQLITE_DONE means it is on disk, not just queued.
    if (sqlite3_step(set_) != SQLITE_DONE) {
        Log::Error("The store could not write \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::Delete(std::string_view key) {
    if (!db_) {
        return false;
    }
    StatementUse use(delete_);
    // Deleting a key that has no entry also ends in SQLITE_DONE, and so counts as success.
    return BindText(delete_, 1, key) && sqlite3_step(delete_) == SQLITE_DONE;
}

bool SqliteKeyValueStore::Has(std::string_view key) {
    if (!db_) {
        return false;
    }
    // Borrows Get's statement, which is free because each use resets it; a row is proof enough and
    // its value is not read.
    StatementUse use(get_);
    return BindText(get_, 1, key) && sqlite3_step(get_) == SQLITE_ROW;
}

std::vector<std::string> SqliteKeyValueStore::Keys() {
    std::vector<std::string> keys;
    if (!db_) {
        return keys;
    }
    // The query's ORDER BY uses SQLite's default binary collation, which gives the byte order the
    // interface promises.
    StatementUse use(keys_);
    while (sqlite3_step(keys_) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(keys_, 0));
        keys.emplace_back(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(keys_, 0)));
    }
    return keys;
}

}  // namespace fw
