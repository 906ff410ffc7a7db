#include "engine/storage/web/browser_key_value_store.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace fw {
namespace {

// Strings cross as (pointer, byte length): the store is handed views, which need not end in a NUL.
// The C preprocessor splits === and !== into two tokens, so these scripts compare with == and !=, and
// clang-format would space JavaScript as C++, so it leaves them alone.
// clang-format off

EM_JS(int, fw_store_is_open, (), {
    return Module.fwStore && Module.fwStore.kind != "none" ? 1 : 0;
});

// A malloc'd UTF-8 copy of the entry (its length in *length), or 0 when there is none.
EM_JS(char*, fw_store_get, (const char* key, int keyLength, int* length), {
    var value = Module.fwStore.items.get(UTF8ArrayToString(HEAPU8, key, keyLength));
    if (value == null) return 0;
    var size = lengthBytesUTF8(value);
    var out = _malloc(size + 1);
    stringToUTF8(value, out, size + 1);
    HEAP32[length >> 2] = size;
    return out;
});

// A null value (valueLength < 0) deletes the entry.
EM_JS(int, fw_store_set, (const char* key, int keyLength, const char* value, int valueLength), {
    var text = valueLength < 0 ? null : UTF8ArrayToString(HEAPU8, value, valueLength);
    return Module.fwStore.set(UTF8ArrayToString(HEAPU8, key, keyLength), text) ? 1 : 0;
});

// Every key, NUL-terminated one after the other in one malloc'd block (its size in *length).
EM_JS(char*, fw_store_keys, (int* length), {
    var size = 0;
    Module.fwStore.items.forEach(function(v, k) { size += lengthBytesUTF8(k) + 1; });
    var out = _malloc(size + 1);
    var at = out;
    Module.fwStore.items.forEach(function(v, k) { at += stringToUTF8(k, at, lengthBytesUTF8(k) + 1) + 1; });
    HEAP32[length >> 2] = size;
    return out;
});

// clang-format on

}  // namespace

BrowserKeyValueStore::BrowserKeyValueStore() : open_(fw_store_is_open() != 0) {}

std::optional<std::string> BrowserKeyValueStore::Get(std::string_view key) {
    if (!open_) return std::nullopt;
    int length = 0;
    char* value = fw_store_get(key.data(), static_cast<int>(key.size()), &length);
    if (!value) return std::nullopt;
    std::string out(value, static_cast<size_t>(length));
    std::free(value);
    return out;
}

bool BrowserKeyValueStore::Set(std::string_view key, std::string_view value) {
    if (!open_) return false;
    return fw_store_set(key.data(), static_cast<int>(key.size()), value.data(),
                        static_cast<int>(value.size())) != 0;
}

bool BrowserKeyValueStore::Delete(std::string_view key) {
    if (!open_) return false;
    return fw_store_set(key.data(), static_cast<int>(key.size()), nullptr, -1) != 0;
}

bool BrowserKeyValueStore::Has(std::string_view key) { return Get(key).has_value(); }

std::vector<std::string> BrowserKeyValueStore::Keys() {
    std::vector<std::string> keys;
    if (!open_) return keys;
    int length = 0;
    char* block = fw_store_keys(&length);
    for (const char* at = block; at < block + length; at += keys.back().size() + 1) keys.emplace_back(at);
    std::free(block);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace fw
