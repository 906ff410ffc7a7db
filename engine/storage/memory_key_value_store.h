#pragma once
#include <map>
#include <mutex>
#include <string>

#include "engine/storage/key_value_store.h"

namespace fw {

/// A store that lives as long as the object: for tests, and the fallback when nothing else is set. Safe
/// from several threads, as the game's save worker writes while the main thread reads.
class MemoryKeyValueStore final : public KeyValueStore {
  public:
    std::optional<std::string> Get(std::string_view key) override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;
    bool Has(std::string_view key) override;
    std::vector<std::string> Keys() override;

  private:
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace fw
