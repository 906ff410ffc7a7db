/*
 * Serves entries from a sorted map, with one mutex held through each operation, so threads see
 * each entry whole. Reads hand out copies, which stay valid after the lock is released.
 */
#include "engine/storage/memory_key_value_store.h"

namespace fw {

std::optional<std::string> MemoryKeyValueStore::Get(std::string_view key) {
    std::lock_guard lock(mutex_);
    // The map's std::less<> lets a string_view be looked up without building a std::string first.
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryKeyValueStore::Set(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else {
        found->second.assign(value);
    }
    return true;
}

bool MemoryKeyValueStore::Delete(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(key);
    if (found != entries_.end()) {
        entries_.erase(found);
    }
    return true;
}

bool MemoryKeyValueStore::Has(std::string_view key) {
    std::lock_guard lock(mutex_);
    return entries_.find(key) != entries_.end();
}

// Needs no sort: the map already iterates its keys in the ascending byte order the interface
// promises.
std::vector<std::string> MemoryKeyValueStore::Keys() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) {
        keys.push_back(entry.first);
    }
    return keys;
}

}  // namespace fw
