#pragma once
#include "engine/storage/key_value_store.h"

namespace fw {

/// The game's store in the browser: the entries the page read before the game started from the store it
/// opened under its name (engine/storage/web/browser_store.js, Module.fwOpenStore and Module.fwStore;
/// closed when the page opened none), each change written through to IndexedDB with
/// strict durability (or to localStorage where IndexedDB is unusable). Reads are answered from memory; a
/// write lands in memory at once and on disk within moments, the keys written together in one
/// transaction. Values are UTF-8 text exactly as given. Main thread only.
class BrowserKeyValueStore final : public KeyValueStore {
  public:
    /// Check IsOpen(): a browser that refuses the page every storage (some private modes) leaves the store
    /// closed; it then reads nothing and refuses every write.
    BrowserKeyValueStore();

    bool IsOpen() const { return open_; }

    /// Refused (false) once another tab of the game took it over, so that tab's newer game stays.
    bool Set(std::string_view key, std::string_view value) override;
    std::optional<std::string> Get(std::string_view key) override;
    bool Delete(std::string_view key) override;
    bool Has(std::string_view key) override;
    std::vector<std::string> Keys() override;

  private:
    bool open_ = false;
};

}  // namespace fw
