#include "core/preference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_game_document.h"
#include "engine/app/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "tests/core/used_game.h"

namespace fletchwold {
namespace {

// A store that refuses writes to chosen keys, as a full disk or a broken file would.
class RefusingStore final : public fw::KeyValueStore {
  public:
    std::optional<std::string> Get(std::string_view key) override { return inner.Get(key); }
    bool Set(std::string_view key, std::string_view value) override {
        return !refuse(std::string(key)) && inner.Set(key, value);
    }
    bool Delete(std::string_view key) override { return inner.Delete(key); }
    bool Has(std::string_view key) override { return inner.Has(key); }
    std::vector<std::string> Keys() override { return inner.Keys(); }

    fw::MemoryKeyValueStore inner;
    std::function<bool(const std::string&)> refuse = [](const std::string&) { return false; };
};

class PreferenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::KeyValueStore::SetCurrent(&store_);
        fw::Log::SetSink([this](fw::Log::Level level, const std::string& message) {
            if (level == fw::Log::Level::Error) {
                errors_.push_back(message);
            }
        });
        Preference::ResetForTests();
    }
    void TearDown() override {
        Preference::ResetForTests();
        fw::Log::SetSink(nullptr);
        fw::KeyValueStore::SetCurrent(nullptr);
    }

    std::string Stored(const std::string& key) { return store_.Get(key).value_or("<none>"); }

    RefusingStore store_;
    std::vector<std::string> errors_;
};

TEST_F(PreferenceTest, TheFirstStartStoresTheNewGameAtOnceAndTheNextLoadsIt) {
    DataGame& game = Preference::Instance().DataGame;
    EXPECT_EQ(game, DataGame());
    EXPECT_EQ(Stored("Fletchwold"), DataGameDocument::Write(DataGame()));

    game.PlayerInfo.Gold = 250;
    Preference::ResetForTests();
    EXPECT_EQ(Preference::Instance().DataGame.PlayerInfo.Gold, 0) << "changes reach storage only by saving";
    EXPECT_TRUE(Preference::Instance().DataGame.IsTutorial);

    Preference::Instance().DataGame.PlayerInfo.Gold = 250;
    Preference::Instance().SaveDataAndWait();
    Preference::ResetForTests();
    EXPECT_EQ(Preference::Instance().DataGame.PlayerInfo.Gold, 250);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferenceTest, AUsedGameComesBackWhole) {
    store_.Set("Fletchwold", DataGameDocument::Write(UsedGame(25)));
    EXPECT_EQ(Preference::Instance().DataGame, UsedGame(25));
}

TEST_F(PreferenceTest, StoredStagesArePaddedToTheGamesStageCount) {
    DataGame sixty = UsedGame(0);
    sixty.ListStages.resize(60);
    sixty.ListStages[59].IsOpen = true;
    sixty.ListStages[59].MissionsStatus = {true, true, false};
    store_.Set("Fletchwold", DataGameDocument::Write(sixty));

    const std::vector<StageInfo>& stages = Preference::Instance().DataGame.ListStages;
    ASSERT_EQ(stages.size(), 100u);
    for (size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(stages[i], sixty.ListStages[i]) << i;
    }
    for (size_t i = 60; i < 100; ++i) {
        EXPECT_EQ(stages[i], StageInfo(static_cast<int>(i))) << i;
        EXPECT_FALSE(stages[i].IsOpen);
    }

    DataGame longer = UsedGame(0);
    longer.ListStages.resize(120);
    store_.Set("Fletchwold", DataGameDocument::Write(longer));
    Preference::ResetForTests();
    EXPECT_EQ(Preference::Instance().DataGame.ListStages.size(), 120u);
}

TEST_F(PreferenceTest, AnUnreadableEntryIsKeptAsItWasAndANewGameGoesOn) {
    const std::string broken = "<DataGame><PlayerInfo><Gold>lots</Gold>";
    store_.Set("Fletchwold", broken);

    Preference& preference = Preference::Instance();
    EXPECT_EQ(preference.DataGame, DataGame());
    EXPECT_EQ(Stored("Fletchwold.unreadable"), broken);
    EXPECT_EQ(Stored("Fletchwold"), DataGameDocument::Write(DataGame())) << "the new game is stored at once";
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.front().find("Gold: not an int"), std::string::npos) << errors_.front();

    preference.DataGame.PlayerInfo.Gem = 9;
    preference.SaveDataAndWait();
    EXPECT_NE(Stored("Fletchwold").find("<Gem>9</Gem>"), std::string::npos) << "later progress is saved";

    // A second unreadable entry never overwrites the first copy.
    const std::string alsoBroken = "<DataGame><IsTutorial>maybe</IsTutorial></DataGame>";
    store_.Set("Fletchwold", alsoBroken);
    Preference::ResetForTests();
    Preference::Instance();
    store_.Set("Fletchwold", broken);
    Preference::ResetForTests();
    Preference::Instance();
    EXPECT_EQ(Stored("Fletchwold.unreadable"), broken);
    EXPECT_EQ(Stored("Fletchwold.unreadable.2"), alsoBroken);
    EXPECT_EQ(Stored("Fletchwold.unreadable.3"), broken);
}

TEST_F(PreferenceTest, WithoutASafeCopyNothingIsSavedThatRun) {
    const std::string broken = "not a saved game";
    store_.Set("Fletchwold", broken);
    store_.refuse = [](const std::string& key) { return key != "Fletchwold"; };

    Preference& preference = Preference::Instance();
    preference.DataGame.PlayerInfo.Gold = 100;
    preference.SaveDataAndWait();
    EXPECT_EQ(Stored("Fletchwold"), broken);
    EXPECT_EQ(store_.Keys(), std::vector<std::string>{"Fletchwold"});
}

TEST_F(PreferenceTest, AFailedWriteIsLogged) {
    store_.refuse = [](const std::string&) { return true; };
    Preference::Instance().SaveDataAndWait();
    EXPECT_FALSE(store_.Has("Fletchwold"));
    EXPECT_FALSE(errors_.empty());
}

}  // namespace
}  // namespace fletchwold
