/*
 * Holds the process-wide pointer to the store in use, and falls back to an in-memory one while
 * that pointer is null.
 */
#include "engine/storage/key_value_store.h"

#include "engine/storage/memory_key_value_store.h"

namespace fw {
namespace {
KeyValueStore* g_current = nullptr;
void (*g_beforeChange)() = nullptr;
}  // namespace

KeyValueStore& KeyValueStore::Current() {
    // Built on the first call that reaches it and kept for the run, so its entries are there again
    // when null restores it.
    static MemoryKeyValueStore fallback;
    return g_current ? *g_current : fallback;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    if (g_beforeChange) g_beforeChange();
    g_current = store;
}

void KeyValueStore::SetBeforeChange(void (*finish)()) { g_beforeChange = finish; }

bool KeyValueStore::HasInstalled() { return g_current != nullptr; }

KeyValueStore::Lookup KeyValueStore::Find(std::string_view key) {
    std::optional<std::string> value = Get(key);
    if (!value) return {Lookup::Status::Missing, {}};
    return {Lookup::Status::Found, std::move(*value)};
}

}  // namespace fw
