#pragma once
#include "engine/storage/key_value_store.h"

namespace fw {

/// The game's store in the browser: each entry is one item of the page's localStorage, its key prefixed
/// with kPrefix so other pages of the same origin keep theirs. A write is one setItem, which lands whole
/// or throws (the origin's quota is full), so a failed write leaves the old value. Values are UTF-8
/// text exactly as given. Main thread only.
class LocalStorageKeyValueStore final : public KeyValueStore {
  public:
    static constexpr const char* kPrefix = "fletchwold/";

    /// Check IsOpen(): browsers that refuse storage to the page (some private modes) throw on every
    /// access; the store then reads nothing and refuses every write.
    LocalStorageKeyValueStore();

    bool IsOpen() const { return open_; }

    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Has(std::string_view key) override;
    std::vector<std::string> Keys() override;

  private:
    bool open_ = false;
};

}  // namespace fw
