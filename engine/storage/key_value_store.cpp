#include "engine/storage/key_value_store.h"

#include "engine/storage/memory_key_value_store.h"

namespace fw {
namespace {
KeyValueStore* g_current = nullptr;
}  // namespace

KeyValueStore& KeyValueStore::Current() {
    static MemoryKeyValueStore fallback;
    return g_current ? *g_current : fallback;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) { g_current = store; }

}  // namespace fw
