#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// Text values by text key that survive restarts (in the persistent implementations).
/// A write either lands whole or not at all. Main thread only.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The value under `key`; none when there is no entry or it cannot be read.
    virtual std::optional<std::string> Get(std::string_view key) = 0;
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
};

}  // namespace fw
