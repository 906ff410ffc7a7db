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

// Each run is a new process, so state passes from one run to the next only through the data
// folder. The driver's answers are read by position: the answer to commands[n] is answers[n],
// counting commands such as `step` and `pause` that nobody checks. Adding or dropping a command
// shifts the indices of the checks after it.
class ServicesFlowTest : public GameRunTest {
  protected:
    /// The answers of a run, parsed.
    std::vector<JsonValue> RunParsed(const std::vector<std::string>& commands,
                                     const std::string& flags = "") {
        std::vector<JsonValue> answers;
        for (const std::string& answer : Run(commands, flags)) {
            // A line that does not parse fails the test without stopping it, and a default value
            // takes its place. The list therefore keeps its length, and later answers stay at the
            // index of their command.
            std::optional<JsonValue> parsed = JsonValue::Parse(answer);
            EXPECT_TRUE(parsed) << answer;
            answers.push_back(parsed ? *parsed : JsonValue());
        }
        return answers;
    }

    // An answer without an `events` field gives an empty list. The order of the log is kept, so a
    // comparison with a vector checks order as well as content.
    static std::vector<std::string> Names(const JsonValue& answer) {
        std::vector<std::string> names;
        if (const JsonValue* events = answer.Find("events"))
            for (const JsonValue& event : events->elements()) names.push_back(*event.AsString());
        return names;
    }
    /// A field of the remote-configuration component, from an `inspect` answer.
    static const JsonValue& Remote(const JsonValue& answer, const char* field) {
        // The static value gives the function something to refer to when a step of the lookup
        // finds nothing. Otherwise the reference points into `answer`, so the answer has to
        // outlive its use.
        static const JsonValue none;
        const JsonValue* components = answer.Find("components");
        const JsonValue* remote = components ? components->Find("FireBaseRemoteController") : nullptr;
        const JsonValue* value = remote ? remote->Find(field) : nullptr;
        return value ? *value : none;
    }
};

TEST_F(ServicesFlowTest, TheStartLogsInAndTheTutorialBattleLogsItsStart) {
    // The same log is read twice: at index 0 before a frame has run, and at index 2 after two
    // seconds of play. The difference is what the start itself logged.
    const auto answers = RunParsed({"events", "step 2", "events", "quit"});
    EXPECT_EQ(Names(answers[0]), std::vector<std::string>{}) << "nothing before the first frame";
    EXPECT_EQ(Names(answers[2]), (std::vector<std::string>{"login", "start_tutorial"}));
}

TEST_F(ServicesFlowTest, APauseSchedulesThreeRemindersAndASecondPauseReplacesThem) {
    // With the clock set to 09:00 on 1 March, the first pause gives reminders one, two and seven
    // days later. The clock then moves by 3600 seconds, so the second pause has to give the same
    // three days at 10:00. Reminders left over from the first pause would show as more than three
    // entries or as times at 09:00.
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
    // ASSERT_EQ returns from the lambda alone, which is enough to keep the loop from indexing past
    // a short list. The test itself goes on, so both pauses are reported even if the first one
    // fails. The reminders are compared in the order the driver lists them.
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
    // Index 3 is the list after the first pause, index 7 the list after the second.
    expect(answers[3], first);
    expect(answers[7], second);
}

// Three runs share one folder: the first has no remote file and shows 60, the second fetches 120,
// and the third has lost the file but must still show 120. Each run depends on what the one before
// it left, so their order matters.
TEST_F(ServicesFlowTest, AFetchedWaitBetweenAdvertisementsRulesTheNextRunBeforeItsFetch) {
    // A new game without a remote file keeps the new game's values.
    auto answers = RunParsed({"step 1", "inspect FireBaseRemoteController", "quit"});
    // The fetch counts as ended even though there was no file to read, so this flag alone does not
    // tell that values arrived.
    EXPECT_EQ(Remote(answers[1], "fetchEnded").AsBool(), true);
    EXPECT_EQ(Remote(answers[1], "TimeCanWatchAds").AsReal(), 60.0);
    EXPECT_EQ(Remote(answers[1], "ShowBanner").AsBool(), false);

    // The stream is a temporary, destroyed at the end of this statement. The file is thus written
    // out and closed before the next process starts to read it.
    std::ofstream(dataDir_ / "remote_config.json") << R"({"time_watchads": 120, "show_banner": true})";
    // `step 0` lets the component be inspected before its fetch has ended, and `step 1` gives the
    // fetch time to end. The pair of answers at 1 and 3 shows the values on both sides of that
    // moment.
    answers = RunParsed(
        {"step 0", "inspect FireBaseRemoteController", "step 1", "inspect FireBaseRemoteController", "quit"});
    EXPECT_EQ(Remote(answers[1], "TimeCanWatchAds").AsReal(), 60.0) << "before the fetch ends";
    EXPECT_EQ(Remote(answers[3], "TimeCanWatchAds").AsReal(), 120.0);
    EXPECT_EQ(Remote(answers[3], "ShowBanner").AsBool(), true);

    // The next run cannot reach the "server": the saved values stay in force, before and after.
    fs::remove(dataDir_ / "remote_config.json");
    // With the file removed, 120 can come only from what the previous run saved in the data
    // folder.
    answers = RunParsed(
        {"step 0", "inspect FireBaseRemoteController", "step 1", "inspect FireBaseRemoteController", "quit"});
    // The flag is checked together with the value below it: 120 is already in force while the
    // fetch is still open, so it was loaded at the start and not fetched.
    EXPECT_EQ(Remote(answers[1], "fetchEnded").AsBool(), false);
    EXPECT_EQ(Remote(answers[1], "TimeCanWatchAds").AsReal(), 120.0);
    // A fetch that ends without a file must not put the new game's 60 and false back over the
    // saved values.
    EXPECT_EQ(Remote(answers[3], "fetchEnded").AsBool(), true);
    EXPECT_EQ(Remote(answers[3], "TimeCanWatchAds").AsReal(), 120.0);
    EXPECT_EQ(Remote(answers[3], "ShowBanner").AsBool(), true);
}

TEST_F(ServicesFlowTest, GemPackThreeBoughtInTheShopIsGrantedOnceAndEndsTheAdvertisements) {
    Run({"step 1", "quit"});
    PassTutorial();
    const std::vector<std::string> buy = {"tap ButtonShop", "step 1", "tap ProductItems[2]/Button",
                                          "step 0.5"};
    // Three lists are joined into one run, so the indices count across them: `find ButtonShop` is
    // 1, the buy steps are 2 to 5, and the first entry of `rest` is 6.
    std::vector<std::string> commands = {"step 2", "find ButtonShop"};
    commands.insert(commands.end(), buy.begin(), buy.end());
    // The second `ok` arrives when the first purchase is already finished, so no payment is
    // waiting for it. The next tap opens a new purchase, which the store then refuses. The save is
    // read after a pause, at index 17, when all three outcomes have had their chance to change it.
    const std::vector<std::string> rest = {"get ProductItems[2]/TextPrice",
                                           "find StorePrompt",
                                           "store finish fletchwold.package.gem.3 ok",
                                           "step 0.2",
                                           "get Toast",
                                           "store finish fletchwold.package.gem.3 ok",
                                           "tap ProductItems[2]/Button",
                                           "step 0.3",
                                           "store finish fletchwold.package.gem.3 fail",
                                           "step 0.2",
                                           "pause",
                                           "stored Fletchwold",
                                           "quit"};
    commands.insert(commands.end(), rest.begin(), rest.end());
    const auto answers = RunParsed(commands);
    // An empty list of paths means the button was not found, and the checks below would then read
    // answers without the expected fields. The test is skipped before any of them is dereferenced.
    if (answers[1].Find("paths") && answers[1].Find("paths")->elements().empty())
        GTEST_SKIP() << "this build's main menu has no shop yet";

    // The three bytes are the euro sign in UTF-8. The literal is split because a hex escape takes
    // in every hex digit that follows: written together, the 5 of the price would become part of
    // the last escape.
    EXPECT_EQ(*answers[6].Find("text")->AsString(),
              "\xE2\x82\xAC"
              "5.49");
    EXPECT_EQ(answers[7].Find("paths")->elements().size(), 1u) << "the store asks for confirmation";
    EXPECT_EQ(answers[8].Find("ok")->AsBool(), true);
    EXPECT_EQ(*answers[10].Find("text")->AsString(), "Purchase success!");
    EXPECT_EQ(answers[11].Find("ok")->AsBool(), false) << "one payment, one grant";
    EXPECT_EQ(answers[14].Find("ok")->AsBool(), true) << "a second purchase, refused";
    const std::string stored = *answers[17].Find("value")->AsString();
    // One pack accounts for the whole 125 gems. A grant for the repeated `ok` or for the refused
    // purchase would raise the number, so this line checks all three outcomes at once.
    EXPECT_TRUE(Has(stored, "<Gem>125</Gem>")) << stored;
    EXPECT_TRUE(Has(stored, "<IsMakePurchase>true</IsMakePurchase>"));

    // The purchase is reported to the social network with its price; the analytics log has no purchase.
    std::ifstream social(dataDir_ / "social.jsonl");
    // `purchase` keeps the last matching line and stays empty if none matches, in which case the
    // two checks after the loop fail.
    std::string line, purchase;
    while (std::getline(social, line))
        if (Has(line, "\"kind\":\"purchase\"")) purchase = line;
    EXPECT_TRUE(Has(purchase, "\"product_id\":\"fletchwold.package.gem.3\"")) << purchase;
    EXPECT_TRUE(Has(purchase, "\"currency\":\"EUR\"")) << purchase;

    // Offline, the shop shows the fallback price and a buy press opens nothing.
    const auto offline = RunParsed({"step 2", "tap ButtonShop", "step 1", "get ProductItems[0]/TextPrice",
                                    "tap ProductItems[0]/Button", "step 0.5", "find StorePrompt", "quit"},
                                   "--store offline");
    // This run uses the folder in which the purchase was made, but with the store offline. The
    // price text comes at index 3 and the search for a prompt, after the tap, at index 6.
    EXPECT_EQ(*offline[3].Find("text")->AsString(), "0.99 USD");
    EXPECT_TRUE(offline[6].Find("paths")->elements().empty());
}

TEST_F(ServicesFlowTest, TheSuperOfferGivesThreeFiveStarItemsHidesItsButtonAndAddsNoGems) {
    Run({"step 1", "quit"});
    PassTutorial();
    // The price is read at index 4, the payment is finished at 7, and the offer button is looked
    // at again at 9. The pause at 10 comes before the save is read at 11.
    const auto answers =
        RunParsed({"step 2", "find ButtonOffer", "tap ButtonOffer", "step 1", "get DialogOffer/TextPrice",
                   "tap DialogOffer/ButtonBuy", "step 0.3", "store finish fletchwold.product.superoffer ok",
                   "step 0.5", "get ButtonOffer", "pause", "stored Fletchwold", "quit"});
    if (answers[1].Find("paths") && answers[1].Find("paths")->elements().empty())
        GTEST_SKIP() << "this build's main menu has no offer yet";
    EXPECT_EQ(*answers[4].Find("text")->AsString(),
              "\xE2\x82\xAC"
              "5.49");
    EXPECT_EQ(answers[7].Find("ok")->AsBool(), true);
    EXPECT_EQ(answers[9].Find("active")->AsBool(), false) << "the offer is bought for good";
    const std::string stored = *answers[11].Find("value")->AsString();
    EXPECT_TRUE(Has(stored, "<Gem>0</Gem>")) << "the offer gives no gems";
    EXPECT_TRUE(Has(stored, "<IsPurchaseOffer>true</IsPurchaseOffer>"));
    // Three new items at five stars and rank 5, level 0, none worn: armor, ring, bow.
    size_t items = 0;
    // A rank of 5 is the mark by which the new items are found in the saved text, so the count
    // holds as long as no other item in the save has that rank. Searching again from `at + 1`
    // moves past the match just handled.
    for (size_t at = stored.find("<Rank>5</Rank>"); at != std::string::npos;
         at = stored.find("<Rank>5</Rank>", at + 1)) {
        // The window takes 400 characters from 40 before the rank, to catch the item's fields on
        // both sides of it. For a rank at 1000 it covers 960 to 1359. Near the start of the text
        // it begins at 0, because `at - 40` is unsigned and would wrap. The sizes depend on the
        // layout of the saved text.
        const std::string item = stored.substr(at > 40 ? at - 40 : 0, 400);
        EXPECT_TRUE(Has(item, "<Level>0</Level>")) << item;
        EXPECT_TRUE(Has(item, "<InUse>false</InUse>")) << item;
        EXPECT_TRUE(Has(item, "<Star>5</Star>")) << item;
        ++items;
    }
    EXPECT_EQ(items, 3u);
    // Each search begins where the one before it matched, so the three types must follow one
    // another in this order. A type that is not found gives npos, and a search from npos gives
    // npos again, which carries the failure on to the check below.
    const size_t armor = stored.find("<PropertyType>ARMOR</PropertyType>", stored.find("<Rank>5</Rank>"));
    const size_t ring = stored.find("<PropertyType>RING</PropertyType>", armor);
    const size_t bow = stored.find("<PropertyType>BOW</PropertyType>", ring);
    EXPECT_TRUE(armor != std::string::npos && ring != std::string::npos && bow != std::string::npos);
}

TEST_F(ServicesFlowTest, AnOfflineStoreNeverStartsAndHasNoPurchaseToFinish) {
    const auto answers = RunParsed(
        {"step 2", "inspect PurchaseController", "store finish fletchwold.package.gem.3 ok", "quit"},
        "--store offline");
    const JsonValue* store = answers[1].Find("components")->Find("PurchaseController");
    // The pointer is dereferenced next, so a missing component ends the test here and prints the
    // answer.
    ASSERT_NE(store, nullptr) << answers[1].Dump();
    EXPECT_EQ(store->Find("IsInitialized")->AsBool(), false);
    EXPECT_EQ(answers[2].Find("ok")->AsBool(), false);
    EXPECT_EQ(*answers[2].Find("error")->AsString(), "no purchase of fletchwold.package.gem.3 is waiting");

    // The counterpart without the flag: one second is enough for the store to become initialized,
    // so the false above comes from being offline and not from looking too early.
    const auto ready = RunParsed({"step 1", "inspect PurchaseController", "quit"});
    EXPECT_EQ(ready[1].Find("components")->Find("PurchaseController")->Find("IsInitialized")->AsBool(), true);
}

}  // namespace
}  // namespace fletchwold
