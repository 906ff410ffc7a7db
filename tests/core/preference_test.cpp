/*
 * Drives the saved game through loading, repair, saving and failure, against an in-memory store
 * that can be told to fail. Preference::Instance() loads on its first call, so a test that needs
 * stored data or a failing load prepares the store before that call, and uses ResetForTests() to
 * act out a restart on the same store. The fixture collects logged errors and shown toasts, which
 * lets a test check both what is stored and what the player is told. After SaveIfChanged() the
 * tests wait for saves before they read the store.
 */
#include "core/preference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_game_document.h"
#include "core/moment.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/app/log.h"
#include "engine/object/installed.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "tests/core/used_game.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

// A store that refuses writes to chosen keys, as a full disk or a broken file would.
class RefusingStore final : public fw::KeyValueStore {
  public:
    std::optional<std::string> Get(std::string_view key) override { return inner.Get(key); }
    // The first `failedReads` reads fail as a disk error would.
    Lookup Find(std::string_view key) override {
        // Counts down to zero, so a test can let an exact number of reads fail and later ones
        // succeed. Get() skips this, which lets Stored() look at the store without using up a
        // failure.
        if (failedReads > 0) {
            --failedReads;
            return {Lookup::Status::Failed, {}};
        }
        return inner.Find(key);
    }
    std::string LastError() override { return "disk I/O error"; }
    bool Set(std::string_view key, std::string_view value) override {
        // A refused key never reaches the inner store, so its old value stays. Seeding through
        // Set() passes here too and must come before a test installs its refusal.
        return !refuse(std::string(key)) && inner.Set(key, value);
    }
    bool Delete(std::string_view key) override { return inner.Delete(key); }
    bool Has(std::string_view key) override { return inner.Has(key); }
    std::vector<std::string> Keys() override { return inner.Keys(); }

    fw::MemoryKeyValueStore inner;
    int failedReads = 0;
    std::function<bool(const std::string&)> refuse = [](const std::string&) { return false; };
};

class PreferenceTest : public ::testing::Test, public ToastSink {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
        fw::Log::SetSink([this](fw::Log::Level level, const std::string& message) {
            if (level == fw::Log::Level::Error) {
                errors_.push_back(message);
            }
        });
        fw::Installed<ToastSink>::Install(this);
    }
    // The installed store, log sink and toast sink all lead back into this fixture, and the reset
    // runs while its members still exist.
    void TearDown() override { GameGlobals::Reset(); }

    void ShowToast(const std::string& message) override { toasts_.push_back(message); }
    // A missing key reads as a visible marker, so it can't be mistaken for an empty entry.
    std::string Stored(const std::string& key) { return store_.Get(key).value_or("<none>"); }

    RefusingStore store_;
    std::vector<std::string> errors_;
    std::vector<std::string> toasts_;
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
    // Stages 0 to 59 come from the store and 60 to 99 are made fresh and closed, each built from
    // its own index.
    ASSERT_EQ(stages.size(), 100u);
    for (size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(stages[i], sixty.ListStages[i]) << i;
    }
    for (size_t i = 60; i < 100; ++i) {
        EXPECT_EQ(stages[i], StageInfo(static_cast<int>(i))) << i;
        EXPECT_FALSE(stages[i].IsOpen);
    }

    DataGame longer = UsedGame(0);
    // A stored list longer than 100 is left alone: padding adds stages but never cuts any.
    longer.ListStages.resize(120);
    store_.Set("Fletchwold", DataGameDocument::Write(longer));
    Preference::ResetForTests();
    EXPECT_EQ(Preference::Instance().DataGame.ListStages.size(), 120u);
}

TEST_F(PreferenceTest, AnUnreadableEntryIsKeptAsItWasAndANewGameGoesOn) {
    const std::string broken = "<DataGame><PlayerInfo><Gold>lots</Gold>";
    // The text has a bad Gold value and also lacks closing tags; the logged error must name Gold.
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
    // Each restart meets an unreadable entry and needs a free name for its copy: the plain one is
    // taken, so the next goes to .2 and the one after to .3, even though its text equals the first
    // copy.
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
    // Only the main key can be written, so the copy can't be made. A save would get through the
    // store, which means the untouched entry proves that Preference itself holds back.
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

TEST_F(PreferenceTest, AReadThatFailsIsNoEmptyStore) {
    DataGame saved;
    saved.PlayerInfo.Gem = 777;
    saved.PlayerInfo.Gold = 4242;
    const std::string text = DataGameDocument::Write(saved);
    store_.Set("Fletchwold", text);

    // A store that fails once is asked again.
    store_.failedReads = 1;
    // The one failure is used up by the first read, and the next attempt finds the saved game.
    EXPECT_EQ(Preference::Instance().DataGame.PlayerInfo.Gem, 777);
    EXPECT_EQ(Preference::Instance().storage(), Preference::Storage::Kept);

    // One that keeps failing: the game runs on a new game and never writes over the stored one.
    Preference::ResetForTests();
    // As many failures as one load makes attempts, so no read gets through and the store counts as
    // closed rather than empty.
    store_.failedReads = Preference::kReadAttempts;
    Preference& preference = Preference::Instance();
    EXPECT_EQ(preference.storage(), Preference::Storage::Closed);
    preference.DataGame.PlayerInfo.Gem = 1;
    EXPECT_FALSE(preference.SaveDataAndWait());
    EXPECT_FALSE(preference.SaveData());
    EXPECT_EQ(Stored("Fletchwold"), text);
    EXPECT_EQ(store_.Keys(), std::vector<std::string>{"Fletchwold"}) << "nothing set aside either";
    EXPECT_EQ(toasts_, std::vector<std::string>{TextData::PROGRESS_NOT_KEPT}) << "told once";
    ASSERT_FALSE(errors_.empty());
    EXPECT_NE(errors_.front().find("disk I/O error"), std::string::npos) << errors_.front();
}

TEST_F(PreferenceTest, WritesThatFailAreToldOnceUntilOneLandsAgain) {
    Preference& preference = Preference::Instance();
    // The refusal starts after loading, so just the writes fail. Two failures in a row give one
    // toast, and the save that lands makes the next failure worth telling again.
    store_.refuse = [](const std::string&) { return true; };
    EXPECT_FALSE(preference.SaveDataAndWait());
    EXPECT_FALSE(preference.SaveDataAndWait());
    EXPECT_EQ(toasts_.size(), 1u);
    store_.refuse = [](const std::string&) { return false; };
    EXPECT_TRUE(preference.SaveDataAndWait());
    store_.refuse = [](const std::string&) { return true; };
    EXPECT_FALSE(preference.SaveDataAndWait());
    EXPECT_EQ(toasts_.size(), 2u);
}

TEST_F(PreferenceTest, WithoutAnInstalledStoreNothingCountsAsStoredAndThePlayerIsToldOnceAScreenCan) {
    fw::KeyValueStore::SetCurrent(nullptr);
    Preference::ResetForTests();
    fw::Installed<ToastSink>::Install(nullptr);  // found out before any screen can show a toast
    EXPECT_EQ(Preference::Instance().storage(), Preference::Storage::NotKept);
    EXPECT_FALSE(Preference::Instance().SaveDataAndWait());
    fw::Installed<ToastSink>::Install(this);
    // The first call delivers the message that had no sink before; the second must not repeat it.
    Preference::Instance().SaveIfChanged();
    Preference::Instance().SaveIfChanged();
    EXPECT_EQ(toasts_, std::vector<std::string>{TextData::PROGRESS_NOT_KEPT});
}

TEST_F(PreferenceTest, OnlyAChangedGameIsSavedBetweenTheSaveMoments) {
    Preference& preference = Preference::Instance();
    // Changes the store behind Preference's back: had the unchanged game been saved, this text
    // would be gone.
    store_.Set("Fletchwold", "untouched");
    preference.SaveIfChanged();
    preference.WaitForSaves();
    EXPECT_EQ(Stored("Fletchwold"), "untouched");
    // Items are shared pointers, so a remembered copy that shared them would change along with the
    // game and hide the later level change.
    preference.DataGame.PlayerInfo.PropertyInfo.push_back(std::make_shared<PropertyInfo>());
    preference.SaveIfChanged();
    preference.WaitForSaves();
    EXPECT_EQ(Stored("Fletchwold"), DataGameDocument::Write(preference.DataGame));
    // The saved copy is the game's own: changing an item afterwards is a change again.
    preference.DataGame.PlayerInfo.PropertyInfo[0]->Level = 4;
    preference.SaveIfChanged();
    preference.WaitForSaves();
    EXPECT_NE(Stored("Fletchwold").find("<Level>4</Level>"), std::string::npos);
}

// A clock that ran ahead once never locks a rule for longer than its own full wait.
TEST_F(PreferenceTest, MomentsFromAClockThatRanAheadAreBroughtBackToOneFullWait) {
    constexpr int64_t kSecond = 10'000'000;
    const int64_t now = Moment::LocalNow();
    const int64_t tenYears = 3653LL * 86'400 * kSecond;
    DataGame ahead;
    ahead.PlayerInfo.TimeEnergy = Moment::EncodeTagged(now + tenYears);
    ahead.TimeOpenRareBox = Moment::EncodeTagged(now + tenYears);
    ahead.TimeOpenLegendBox = Moment::EncodeTagged(now + 60 * kSecond);  // within its wait: kept
    ahead.TimeOpenNormalBox = -1;
    store_.Set("Fletchwold", DataGameDocument::Write(ahead));

    const DataGame& game = Preference::Instance().DataGame;
    // The clock runs on while the game loads: a second's slack.
    EXPECT_NEAR(Moment::DecodeTagged(game.PlayerInfo.TimeEnergy), now + 180 * kSecond, kSecond);
    EXPECT_NEAR(Moment::DecodeTagged(game.TimeOpenRareBox), now + 4 * 3600 * kSecond, kSecond);
    EXPECT_EQ(game.TimeOpenLegendBox, ahead.TimeOpenLegendBox);
    // Read as a tagged moment, -1 has all its low 62 bits set and lies far in the future, so it
    // must be spared as the mark of a chest never started.
    EXPECT_EQ(game.TimeOpenNormalBox, -1);
}

}  // namespace
}  // namespace fletchwold
