// The platform services through the real game binary and its driver: analytics events, reminders,
// remote values across runs and an offline store. Each run is a fresh process on the same data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json_value.h"
#include "tests/app/game_run_test.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

class ServicesFlowTest : public GameRunTest {
  protected:
    /// The answers of a run, parsed.
    std::vector<JsonValue> RunParsed(const std::vector<std::string>& commands,
                                     const std::string& flags = "") {
        std::vector<JsonValue> answers;
        for (const std::string& answer : Run(commands, flags)) {
            std::optional<JsonValue> parsed = JsonValue::Parse(answer);
            EXPECT_TRUE(parsed) << answer;
            answers.push_back(parsed ? *parsed : JsonValue());
        }
        return answers;
    }

    static std::vector<std::string> Names(const JsonValue& answer) {
        std::vector<std::string> names;
        if (const JsonValue* events = answer.Find("events"))
            for (const JsonValue& event : events->elements()) names.push_back(*event.AsString());
        return names;
    }
    /// A field of the remote-configuration component, from an `inspect` answer.
    static const JsonValue& Remote(const JsonValue& answer, const char* field) {
        static const JsonValue none;
        const JsonValue* components = answer.Find("components");
        const JsonValue* remote = components ? components->Find("FireBaseRemoteController") : nullptr;
        const JsonValue* value = remote ? remote->Find(field) : nullptr;
        return value ? *value : none;
    }
};

TEST_F(ServicesFlowTest, TheStartLogsInAndTheTutorialBattleLogsItsStart) {
    const auto answers = RunParsed({"events", "step 2", "events", "quit"});
    EXPECT_EQ(Names(answers[0]), std::vector<std::string>{}) << "nothing before the first frame";
    EXPECT_EQ(Names(answers[2]), (std::vector<std::string>{"login", "start_tutorial"}));
}

TEST_F(ServicesFlowTest, APauseSchedulesThreeRemindersAndASecondPauseReplacesThem) {
    const auto answers = RunParsed({"step 0.5", "notifications", "pause", "notifications", "resume",
                                    "clock +3600", "pause", "notifications", "quit"},
                                   "--clock 2026-03-01T09:00:00");
    EXPECT_TRUE(answers[1].Find("notifications")->elements().empty()) << "cleared at start";
    const struct {
        const char* title;
        const char* due;
    } first[] = {{"Hey You,", "2026-03-02T09:00:00"},
                 {"Hey You,", "2026-03-03T09:00:00"},
                 {"We miss you", "2026-03-08T09:00:00"}},
      second[] = {{"Hey You,", "2026-03-02T10:00:00"},
                  {"Hey You,", "2026-03-03T10:00:00"},
                  {"We miss you", "2026-03-08T10:00:00"}};
    const auto expect = [](const JsonValue& answer, const auto& expected) {
        const auto& pending = answer.Find("notifications")->elements();
        ASSERT_EQ(pending.size(), 3u) << answer.Dump();
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(*pending[i].Find("title")->AsString(), expected[i].title);
            // The driver's clock moves with the stepped frames too: a fraction of a second past the hour.
            EXPECT_EQ(pending[i].Find("due")->AsString()->substr(0, 16),
                      std::string(expected[i].due).substr(0, 16));
            EXPECT_FALSE(pending[i].Find("text")->AsString()->empty());
        }
    };
    expect(answers[3], first);
    expect(answers[7], second);
}

TEST_F(ServicesFlowTest, AFetchedWaitBetweenAdvertisementsRulesTheNextRunBeforeItsFetch) {
    // A new game without a remote file keeps the new game's values.
    auto answers = RunParsed({"step 1", "inspect FireBaseRemoteController", "quit"});
    EXPECT_EQ(Remote(answers[1], "fetchEnded").AsBool(), true);
    EXPECT_EQ(Remote(answers[1], "TimeCanWatchAds").AsReal(), 60.0);
    EXPECT_EQ(Remote(answers[1], "ShowBanner").AsBool(), false);

    std::ofstream(dataDir_ / "remote_config.json") << R"({"time_watchads": 120, "show_banner": true})";
    answers = RunParsed(
        {"step 0", "inspect FireBaseRemoteController", "step 1", "inspect FireBaseRemoteController", "quit"});
    EXPECT_EQ(Remote(answers[1], "TimeCanWatchAds").AsReal(), 60.0) << "before the fetch ends";
    EXPECT_EQ(Remote(answers[3], "TimeCanWatchAds").AsReal(), 120.0);
    EXPECT_EQ(Remote(answers[3], "ShowBanner").AsBool(), true);

    // The next run cannot reach the "server": the saved values stay in force, before and after.
    fs::remove(dataDir_ / "remote_config.json");
    answers = RunParsed(
        {"step 0", "inspect FireBaseRemoteController", "step 1", "inspect FireBaseRemoteController", "quit"});
    EXPECT_EQ(Remote(answers[1], "fetchEnded").AsBool(), false);
    EXPECT_EQ(Remote(answers[1], "TimeCanWatchAds").AsReal(), 120.0);
    EXPECT_EQ(Remote(answers[3], "fetchEnded").AsBool(), true);
    EXPECT_EQ(Remote(answers[3], "TimeCanWatchAds").AsReal(), 120.0);
    EXPECT_EQ(Remote(answers[3], "ShowBanner").AsBool(), true);
}

TEST_F(ServicesFlowTest, AnOfflineStoreNeverStartsAndHasNoPurchaseToFinish) {
    const auto answers = RunParsed(
        {"step 2", "inspect PurchaseController", "store finish fletchwold.package.gem.3 ok", "quit"},
        "--store offline");
    const JsonValue* store = answers[1].Find("components")->Find("PurchaseController");
    ASSERT_NE(store, nullptr) << answers[1].Dump();
    EXPECT_EQ(store->Find("IsInitialized")->AsBool(), false);
    EXPECT_EQ(answers[2].Find("ok")->AsBool(), false);
    EXPECT_EQ(*answers[2].Find("error")->AsString(), "no purchase of fletchwold.package.gem.3 is waiting");

    const auto ready = RunParsed({"step 1", "inspect PurchaseController", "quit"});
    EXPECT_EQ(ready[1].Find("components")->Find("PurchaseController")->Find("IsInitialized")->AsBool(), true);
}

}  // namespace
}  // namespace fletchwold
