#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// Text values by text key that survive restarts (in the persistent implementations).
/// A write either lands whole or not at all. Main thread only, unless an implementation says otherwise.
class KeyValueStore {
  public:
    /// What a read found: the value, no entry at all, or a store that failed to answer. Only Missing
    /// says that nothing is stored; a failed read says nothing about what is.
    struct Lookup {
        enum class Status { Found, Missing, Failed };
        Status status = Status::Missing;
        std::string value;
    };

    virtual ~KeyValueStore() = default;

    /// The value under `key`; none when there is no entry or it cannot be read.
    virtual std::optional<std::string> Get(std::string_view key) = 0;
    /// The value under `key`, telling a missing entry from a failed read. The default cannot tell them
    /// apart and answers Missing for both; stores whose reads can fail override it.
    virtual Lookup Find(std::string_view key);
    /// Why the last failed operation failed, for the log; empty when the store cannot tell.
    virtual std::string LastError() { return {}; }
    /// Stores `value` under `key`, replacing any entry. False when the write did not land.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    /// Removes the entry, if any. False only when the store failed.
    virtual bool Delete(std::string_view key) = 0;
    virtual bool Has(std::string_view key) = 0;
    /// Every key, in ascending byte order.
    virtual std::vector<std::string> Keys() = 0;

    /// The engine's store. Never null: an in-memory store (nothing survives the run) until
    /// SetCurrent installs another.
    static KeyValueStore& Current();
    /// Installs a store (not owned; must outlive its use). Null restores the in-memory one.
    static void SetCurrent(KeyValueStore* store);
    /// True when SetCurrent installed a store; false while the in-memory fallback serves, which keeps
    /// nothing past the run.
    static bool HasInstalled();
    /// Runs `finish` before every change of the current store, so that work still writing to the old
    /// one (a background save) ends while it exists. Empty removes it.
    static void SetBeforeChange(void (*finish)());
};

}  // namespace fw
