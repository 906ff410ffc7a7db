#include "engine/storage/web/local_storage_key_value_store.h"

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

EM_JS(int, fw_storage_probe, (), {
    try {
        var probe = "fletchwold/.probe";
        window.localStorage.setItem(probe, "1");
        window.localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// A malloc'd UTF-8 copy of the item (its length in *length), or 0 when there is none.
EM_JS(char*, fw_storage_get, (const char* key, int keyLength, int* length), {
    try {
        var value = window.localStorage.getItem(UTF8ArrayToString(HEAPU8, key, keyLength));
        if (value == null) return 0;
        var size = lengthBytesUTF8(value);
        var out = _malloc(size + 1);
        stringToUTF8(value, out, size + 1);
        HEAP32[length >> 2] = size;
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, fw_storage_set, (const char* key, int keyLength, const char* value, int valueLength), {
    try {
        window.localStorage.setItem(UTF8ArrayToString(HEAPU8, key, keyLength),
                                    UTF8ArrayToString(HEAPU8, value, valueLength));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, fw_storage_delete, (const char* key, int keyLength), {
    try {
        window.localStorage.removeItem(UTF8ArrayToString(HEAPU8, key, keyLength));
        return 1;
    } catch (e) {
        return 0;
    }
});

// Every item key starting with the prefix, NUL-terminated one after the other in one malloc'd block
// (its size in *length); 0 when the storage cannot be read.
EM_JS(char*, fw_storage_keys, (const char* prefix, int* length), {
    try {
        var start = UTF8ToString(prefix);
        var storage = window.localStorage;
        var keys = [];
        for (var i = 0; i < storage.length; ++i) {
            var key = storage.key(i);
            if (key != null && key.startsWith(start)) keys.push(key.substring(start.length));
        }
        var size = 0;
        keys.forEach(function(k) { size += lengthBytesUTF8(k) + 1; });
        var out = _malloc(size + 1);
        var at = out;
        keys.forEach(function(k) { at += stringToUTF8(k, at, lengthBytesUTF8(k) + 1) + 1; });
        HEAP32[length >> 2] = size;
        return out;
    } catch (e) {
        return 0;
    }
});

// clang-format on

std::string ItemKey(std::string_view key) { return LocalStorageKeyValueStore::kPrefix + std::string(key); }

}  // namespace

LocalStorageKeyValueStore::LocalStorageKeyValueStore() : open_(fw_storage_probe() != 0) {}

std::optional<std::string> LocalStorageKeyValueStore::Get(std::string_view key) {
    if (!open_) return std::nullopt;
    const std::string item = ItemKey(key);
    int length = 0;
    char* value = fw_storage_get(item.data(), static_cast<int>(item.size()), &length);
    if (!value) return std::nullopt;
    std::string out(value, static_cast<size_t>(length));
    std::free(value);
    return out;
}

bool LocalStorageKeyValueStore::Set(std::string_view key, std::string_view value) {
    if (!open_) return false;
    const std::string item = ItemKey(key);
    return fw_storage_set(item.data(), static_cast<int>(item.size()), value.data(),
                          static_cast<int>(value.size())) != 0;
}

bool LocalStorageKeyValueStore::Delete(std::string_view key) {
    if (!open_) return false;
    const std::string item = ItemKey(key);
    return fw_storage_delete(item.data(), static_cast<int>(item.size())) != 0;
}

bool LocalStorageKeyValueStore::Has(std::string_view key) { return Get(key).has_value(); }

std::vector<std::string> LocalStorageKeyValueStore::Keys() {
    std::vector<std::string> keys;
    if (!open_) return keys;
    int length = 0;
    char* block = fw_storage_keys(kPrefix, &length);
    if (!block) return keys;
    for (const char* at = block; at < block + length; at += keys.back().size() + 1) keys.emplace_back(at);
    std::free(block);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace fw
