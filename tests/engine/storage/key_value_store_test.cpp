/*
 * Runs one set of expectations against both the in-memory and the SQLite store, so that callers
 * can swap one for the other. The parameter picks the implementation in SetUp, and the tests then
 * work only through the base interface. A separate test covers the process-wide current store.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/memory_key_value_store.h"
#include "engine/storage/sqlite_key_value_store.h"
#include "tests/engine/storage/temp_folder.h"

namespace fw {
namespace {

// What every store promises, run against each implementation.
class StoreContractTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        if (GetParam()) {
            store_ = std::make_unique<SqliteKeyValueStore>(folder_.Path() / SqliteKeyValueStore::kFileName);
        } else {
            store_ = std::make_unique<MemoryKeyValueStore>();
        }
    }

    // Declared before the store so that it is destroyed after it: the database is closed before
    // its folder is removed.
    TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContractTest, KeepsOneTextPerKey) {
    KeyValueStore& store = *store_;
    EXPECT_EQ(store.Get("Fletchwold"), std::nullopt);
    EXPECT_FALSE(store.Has("Fletchwold"));

    EXPECT_TRUE(store.Set("Fletchwold", "first"));
    EXPECT_TRUE(store.Set("Fletchwold", "second"));
    EXPECT_TRUE(store.Set("empty", ""));
    EXPECT_EQ(store.Get("Fletchwold"), "second");
    EXPECT_EQ(store.Get("empty"), "") << "an empty value is not a missing one";
    EXPECT_TRUE(store.Has("empty"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Fletchwold", "empty"}));

    EXPECT_TRUE(store.Delete("Fletchwold"));
    // Deleting a key that is not there counts as success.
    EXPECT_TRUE(store.Delete("never there"));
    EXPECT_FALSE(store.Has("Fletchwold"));
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"empty"});
}

TEST_P(StoreContractTest, StoresAnyTextExactly) {
    KeyValueStore& store = *store_;
    // Pasted into a statement, the quote would end the SQL string early. The key has to come back
    // as plain data.
    const std::string hostile = "x'); DROP TABLE kv; --";
    // The explicit length is needed because building from a bare literal would stop at the NUL,
    // which sits at index 30.
    const std::string text = std::string("<?xml ?>\n\"quotes\" 'and' \xC3\xA9t\xC3\xA9 \0 after nul", 37);
    const std::string big(3 << 20, 'a');
    EXPECT_TRUE(store.Set(hostile, text));
    EXPECT_TRUE(store.Set("big", big));
    EXPECT_EQ(store.Get(hostile), text);
    EXPECT_EQ(store.Get("big"), big);
    EXPECT_EQ(store.Keys().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreContractTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Sqlite" : "Memory"; });

TEST(KeyValueStoreTest, CurrentIsAnInMemoryStoreUntilOneIsInstalled) {
    KeyValueStore::Current().Set("probe", "1");
    EXPECT_EQ(KeyValueStore::Current().Get("probe"), "1");
    MemoryKeyValueStore installed;
    // The store is installed by address and lives on this stack frame, so it must be uninstalled
    // before the test returns.
    KeyValueStore::SetCurrent(&installed);
    EXPECT_EQ(&KeyValueStore::Current(), &installed);
    EXPECT_FALSE(KeyValueStore::Current().Has("probe"));
    KeyValueStore::SetCurrent(nullptr);
    // The first store kept its entry while another was installed. Removing it leaves nothing
    // behind for other tests in this process.
    EXPECT_TRUE(KeyValueStore::Current().Delete("probe"));
}

}  // namespace
}  // namespace fw
