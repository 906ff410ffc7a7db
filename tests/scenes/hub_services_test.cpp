// The hub's platform services on their desktop stand-ins, in a headless engine started from the real
// "Load" scene: store, analytics, remote configuration, notifications and the social login.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/manual_clock.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tasks/main_thread_queue_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/product_item.h"
#include "menus/toast.h"
#include "platform/analytics/local_analytics.h"
#include "platform/device/runtime_platform.h"
#include "platform/files/data_file.h"
#include "platform/json/json_value.h"
#include "platform/notifications/local_notifications.h"
#include "platform/remote_config/local_remote_config.h"
#include "platform/social/local_social.h"
#include "platform/store/local_store.h"
#include "scenes/game_scenes.h"
#include "services/ads_controller.h"
#include "services/analytics_controller.h"
#include "services/facebook_helper.h"
#include "services/purchase_controller.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGem3 = "fletchwold.package.gem.3";
constexpr const char* kSuper = "fletchwold.product.superoffer";

/// Storage that can refuse writes, as a full disk would.
class FailingStore final : public fw::KeyValueStore {
  public:
    // Flipped by a test in the middle of a run. Only Set obeys it, so reading and deleting go on
    // working while saving fails.
    bool failWrites = false;
    std::optional<std::string> Get(std::string_view key) override { return inner_.Get(key); }
    bool Set(std::string_view key, std::string_view value) override {
        // A refused write returns false and never reaches the inner store, so the value saved
        // before stays readable, as after a failed save on a real disk.
        return !failWrites && inner_.Set(key, value);
    }
    bool Delete(std::string_view key) override { return inner_.Delete(key); }
    bool Has(std::string_view key) override { return inner_.Has(key); }
    std::vector<std::string> Keys() override { return inner_.Keys(); }

  private:
    fw::MemoryKeyValueStore inner_;
};

// Gives each test its own data folder, key-value store and clock, which stay in place when Start()
// is called again. That is how a test plays a second run of the game: the engine is new, the saved
// state is the old one.
class HubServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's files.
        dataDir_ = fs::path(::testing::TempDir()) /
                   (std::string("fw_hub_") + std::to_string(::getpid()) + "_" + test->name());
        // A folder left by a crashed process with the same id would bring old journals and logs
        // into this run, so it is emptied before it is created.
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        // The reset comes before the three overrides below, so nothing it clears can undo them
        // before the game starts.
        GameGlobals::Reset();
        fw::DataFolder::SetOverride(dataDir_);
        fw::KeyValueStore::SetCurrent(&store_);
        fw::Clock::SetCurrent(&clock_);
    }
    void TearDown() override {
        // The engine goes first, while the folder, the store and the clock it was started with
        // still exist.
        engine_.reset();
        GameGlobals::Reset();
        fs::remove_all(dataDir_);
    }

    /// Starts the game: the "Load" scene and its first frame.
    void Start() {
        // Without this line the assignment below would build the new engine while the old one is
        // still alive, and two would exist at once.
        engine_.reset();
        engine_ = std::make_unique<fw::Engine>();
        engine_->AddSystem(std::make_unique<fw::MainThreadQueueSystem>());
        engine_->AddSystem(std::make_unique<fw::TweenSystem>());
        engine_->AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
        // LoadNow finds a scene by its name, so the names have to be registered before it is
        // called.
        RegisterGameScenes();
        ASSERT_TRUE(engine_->scenes().LoadNow("Load"));
        // One frame is too short for the store to start: the test of early purchases relies on
        // IsInitialized() still being false here.
        engine_->StepFrames(1);
    }
    // Turns seconds into whole frames at 60 a second. The added half rounds to the nearest frame,
    // so 0.3 s gives 18 frames even if the product comes out a hair under 18.
    void Step(double seconds) { engine_->StepFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    void Write(const char* file, const std::string& content) {
        // The stream is a temporary, so the file is flushed and closed at the end of the statement
        // and the game can read it right away. Binary mode keeps the line ends as written.
        std::ofstream(dataDir_ / file, std::ios::binary) << content;
    }
    // Reads a log with one JSON value per line. A line that does not parse fails the test but is
    // left out of the result, so the remaining lines are still checked.
    std::vector<JsonValue> JsonLines(const char* file) {
        std::vector<JsonValue> lines;
        for (const std::string& line : DataFile::ReadLines(dataDir_ / file)) {
            auto value = JsonValue::Parse(line);
            EXPECT_TRUE(value) << line;
            if (value) lines.push_back(std::move(*value));
        }
        return lines;
    }
    // A missing key and a value that is not a string both give an empty string, so a comparison
    // with the expected text fails instead of crashing.
    static std::string Text(const JsonValue& object, const char* key) {
        const JsonValue* value = object.Find(key);
        return value && value->AsString() ? *value->AsString() : std::string();
    }

    // Looked up on each call because some tests reset Preference halfway; a reference kept from
    // before such a reset must not be used after it.
    DataGame& Game() { return Preference::Instance().DataGame; }
    std::string ToastText() { return GameController::DialogManager->Toast()->Text->text(); }
    // Set by the hub, so this may only be called after Start().
    PurchaseController& Store() { return *GameController::PurchaseController; }

    fs::path dataDir_;
    FailingStore store_;
    // A fixed moment, counted in ticks, so that due times can be compared exactly instead of
    // within a tolerance.
    static constexpr int64_t kStart =
        fw::Clock::kUnixEpochTicks + 1'772'355'600LL * fw::Clock::kTicksPerSecond;
    // Stepping frames does not move this clock: the reminder test steps six frames and still
    // expects its second pause at exactly kStart plus 3600 s.
    fw::ManualClock clock_{kStart};
    // Declared last and so destroyed first, before the store and the clock, even if TearDown has
    // not released it.
    std::unique_ptr<fw::Engine> engine_;
};

// A purchase has two halves: BuyProduct only leaves the product waiting, and CompletePurchase
// gives the store's answer. Grant, toast, save and report all happen inside that second call, so
// no frame is stepped before they are checked.
TEST_F(HubServicesTest, GemPackThreeIsGrantedOnceSavedWithItsTransactionAndReported) {
    Start();
    Step(0.3);
    ASSERT_TRUE(Store().IsInitialized());
    // The literal is split because a hex escape takes in every hex digit that follows it: written
    // in one piece, the 5 of the price would become part of the last escape.
    EXPECT_EQ(ProductItem::PriceText(kGem3, 4.99f),
              "\xE2\x82\xAC"
              "5.49");
    EXPECT_DOUBLE_EQ(Store().GetRealPrice(kGem3), 5.49);
    const int gems = Game().PlayerInfo.Gem;

    Store().BuyProduct(kGem3);
    ASSERT_EQ(LocalStore::Shared().WaitingPurchase(), kGem3);
    EXPECT_EQ(Game().PlayerInfo.Gem, gems) << "nothing is granted before the store confirms";
    ASSERT_TRUE(LocalStore::Shared().CompletePurchase(kGem3));

    EXPECT_EQ(Game().PlayerInfo.Gem, gems + 125);
    EXPECT_EQ(ToastText(), "Purchase success!");
    EXPECT_TRUE(Game().IsMakePurchase);
    ASSERT_EQ(Game().GrantedTransactions.size(), 1u);
    EXPECT_TRUE(LocalStore::Shared().unprocessed().empty()) << "closed once saved";
    const std::string stored = store_.Get(Preference::DATA).value_or("");
    // The transaction id has to be in the same saved data as the gems. It is what lets a later
    // start see that an open transaction was already paid out.
    EXPECT_NE(stored.find("<string>" + Game().GrantedTransactions[0] + "</string>"), std::string::npos);
    EXPECT_NE(stored.find("<IsMakePurchase>true</IsMakePurchase>"), std::string::npos);

    const auto social = JsonLines(LocalSocial::kLogFile);
    ASSERT_FALSE(social.empty());
    // The start writes to this log too, so the purchase is looked for in the newest line.
    const JsonValue& purchase = social.back();
    EXPECT_EQ(Text(purchase, "kind"), "purchase");
    EXPECT_EQ(Text(purchase, "currency"), "EUR");
    EXPECT_DOUBLE_EQ(purchase.Find("value")->AsReal().value_or(0), 5.49);
    EXPECT_EQ(Text(*purchase.Find("params"), "product_id"), kGem3);

    // A second answer is refused and the gems stay at 125 above the start, so a repeated
    // confirmation cannot pay twice.
    EXPECT_FALSE(LocalStore::Shared().CompletePurchase(kGem3))
        << "an answered purchase cannot be answered again";
    EXPECT_EQ(Game().PlayerInfo.Gem, gems + 125);
}

TEST_F(HubServicesTest, TheSuperOfferGivesThreeFiveStarItemsAndNoGems) {
    Start();
    Step(0.3);
    const int gems = Game().PlayerInfo.Gem;
    const size_t items = Game().PlayerInfo.PropertyInfo.size();
    Store().BuyProduct(kSuper);
    ASSERT_TRUE(LocalStore::Shared().CompletePurchase(kSuper));
    EXPECT_EQ(Game().PlayerInfo.Gem, gems);
    ASSERT_EQ(Game().PlayerInfo.PropertyInfo.size(), items + 3);
    // New items are appended, so those of the offer sit at the indexes from the old size on: with
    // 4 items before, they would be 4, 5 and 6.
    for (size_t i = items; i < items + 3; ++i) {
        const PropertyInfo& item = *Game().PlayerInfo.PropertyInfo[i];
        EXPECT_EQ(item.CharacterProperty.Star, 5);
        EXPECT_EQ(item.Rank, 5);
        EXPECT_EQ(item.Level, 0);
        EXPECT_FALSE(item.InUse);
    }
    EXPECT_TRUE(Game().IsPurchaseOffer);
}

TEST_F(HubServicesTest, RefusedCancelledAndEarlyPurchasesChangeNothing) {
    Start();
    // Before the store has started: fallback prices, and a buy press does nothing visible.
    EXPECT_FALSE(Store().IsInitialized());
    // The empty price is what makes the shop fall back: PriceText then builds its text from the
    // number it was given, here 0.99, as "0.99 USD".
    EXPECT_EQ(Store().GetPrice(kGem3), "");
    EXPECT_EQ(ProductItem::PriceText("fletchwold.package.gem.1", 0.99f), "0.99 USD");
    Store().BuyProduct(kGem3);
    EXPECT_FALSE(LocalStore::Shared().WaitingPurchase());

    Step(0.3);
    const int gems = Game().PlayerInfo.Gem;
    // The store is running now, so this press is turned down because of its id and not because it
    // came too early.
    Store().BuyProduct("fletchwold.package.unknown");
    EXPECT_FALSE(LocalStore::Shared().WaitingPurchase());
    Store().BuyProduct(kGem3);
    ASSERT_TRUE(LocalStore::Shared().FailPurchase(kGem3, PurchaseFailureReason::UserCancelled));
    // The same product can be bought again only if the cancelled attempt no longer waits;
    // otherwise the FailPurchase below would have nothing to answer.
    Store().BuyProduct(kGem3);
    ASSERT_TRUE(LocalStore::Shared().FailPurchase(kGem3, PurchaseFailureReason::PaymentDeclined));
    Step(0.1);
    EXPECT_EQ(Game().PlayerInfo.Gem, gems);
    EXPECT_FALSE(Game().IsMakePurchase);
    EXPECT_TRUE(LocalStore::Shared().unprocessed().empty());
    EXPECT_FALSE(GameController::DialogManager->Toast()->gameObject()->activeInHierarchy());
}

TEST_F(HubServicesTest, TheStoresDiagnosticsSayWhatHappenedAndRestoringDependsOnThePlatform) {
    std::vector<std::string> lines;
    Start();
    fw::Log::SetEnabled(true);  // the hub switched it off
    // The store's lines only: the other services log too.
    fw::Log::SetSink([&](fw::Log::Level, const std::string& line) {
        // A line counts only if it begins with one of these words. "RestorePurchases" therefore
        // matches through "Restore", although "Purchas" occurs inside it as well.
        for (const char* start : {"BuyProduct", "Restore", "OnInitialized", "Purchas", "OnPurchase"}) {
            if (line.rfind(start, 0) == 0) {
                lines.push_back(line);
                return;
            }
        }
    });
    // Both calls come before the store has started and give the first two expected lines; the step
    // after them brings the two lines of the initialization.
    Store().BuyProduct(kGem3);
    Store().RestorePurchases();
    Step(0.3);
    Store().BuyProduct("fletchwold.package.unknown");
    Store().BuyProduct(kGem3);
    LocalStore::Shared().FailPurchase(kGem3, PurchaseFailureReason::UserCancelled);
    Store().RestorePurchases();
    OverrideRuntimePlatform(RuntimePlatform::IPhonePlayer);
    Store().RestorePurchases();
    Step(0.1);
    OverrideRuntimePlatform(std::nullopt);
    // The sink holds a reference to the local `lines`, so it has to be removed before the test
    // returns.
    fw::Log::SetSink(nullptr);
    // Compared as a whole, so order and number count too. The platform's name is read after the
    // override was lifted and is thus the one in force at the refused restore, not the iPhone's.
    const std::vector<std::string> expected = {
        "BuyProductID FAIL. Not initialized.",
        "RestorePurchases FAIL. Not initialized.",
        "OnInitialized: PASS",
        "OnInitialized",
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase",
        "Purchasing product asychronously: 'fletchwold.package.gem.3'",
        "OnPurchaseFailed: FAIL. Product: 'fletchwold.package.gem.3', PurchaseFailureReason: UserCancelled",
        "RestorePurchases FAIL. Not supported on this platform. Current = " +
            ToString(CurrentRuntimePlatform()),
        "RestorePurchases started ...",
        "RestorePurchases continuing: true. If no further messages, no purchases available to restore.",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(HubServicesTest, AnOfflineStoreNeverStartsAndTheShopKeepsItsFallbackPrices) {
    // Set before Start(), because the store begins to initialize by itself while the hub comes up.
    LocalStore::Shared().SetMode(LocalStore::Mode::Offline);
    Start();
    Step(2);
    EXPECT_FALSE(Store().IsInitialized());
    EXPECT_EQ(ProductItem::PriceText("fletchwold.package.gem.5", 19.99f), "19.99 USD");
    Store().BuyProduct(kGem3);
    EXPECT_FALSE(LocalStore::Shared().WaitingPurchase());
}

TEST_F(HubServicesTest, OpenTransactionsOfAnEarlierRunAreGrantedAtStartUnlessAlreadySaved) {
    // One paid while the game was killed, one granted and saved in a run killed before the store closed it.
    Write(LocalStore::kJournalFile, R"({"transaction":"T-1","product":"fletchwold.package.gem.3"})"
                                    "\n"
                                    R"({"transaction":"T-2","product":"fletchwold.package.gem.1"})"
                                    "\n");
    // Marks T-2 as paid before the game starts. The start should then add 125 gems for T-1 and
    // nothing for T-2, and still close both.
    Game().RecordGranted("T-2");
    const int gems = Game().PlayerInfo.Gem;
    Start();
    Step(0.3);
    EXPECT_EQ(Game().PlayerInfo.Gem, gems + 125);
    EXPECT_TRUE(LocalStore::Shared().unprocessed().empty());
    EXPECT_EQ(DataFile::ReadLines(dataDir_ / LocalStore::kJournalFile).size(), 0u);
}

TEST_F(HubServicesTest, APurchaseWhoseSaveFailsStaysOpenAndIsNotGrantedTwiceLater) {
    Start();
    Step(0.3);
    const int gems = Game().PlayerInfo.Gem;
    // Refuses writes only from here on, so the start itself could still save.
    store_.failWrites = true;
    Store().BuyProduct(kGem3);
    ASSERT_TRUE(LocalStore::Shared().CompletePurchase(kGem3));
    EXPECT_EQ(Game().PlayerInfo.Gem, gems + 125);
    ASSERT_EQ(LocalStore::Shared().unprocessed().size(), 1u) << "kept open for the next start";

    // The disk recovers and the next pause saves the grant with its transaction; the next start only
    // closes the transaction.
    store_.failWrites = false;
    engine_->Pause();
    // Plays the restart: the game's data and the store's state are dropped from memory, while
    // store_ and the data folder keep what was written. The gems read below therefore come from
    // the save made at the pause.
    Preference::ResetForTests();
    PurchaseController::ResetStoreForTests();
    Start();
    Step(0.3);
    EXPECT_EQ(Game().PlayerInfo.Gem, gems + 125);
    EXPECT_TRUE(LocalStore::Shared().unprocessed().empty());
}

TEST_F(HubServicesTest, EachPauseReplacesTheRemindersWithThreeDueInOneTwoAndSevenDays) {
    Start();
    Step(0.1);
    EXPECT_TRUE(LocalNotifications::Shared().PendingNotifications().empty());
    const auto channels = LocalNotifications::Shared().Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "fletchwold_notification_channel");
    EXPECT_EQ(channels[0].name, "Fletchwold Notification Channel");
    EXPECT_EQ(channels[0].importance, NotificationChannel::Importance::High);
    EXPECT_EQ(channels[0].description, "Generic Notification Channel");

    engine_->Pause();
    engine_->Resume();
    // An hour between the pauses tells their reminders apart: any left from the first pause would
    // be due an hour too early, and the count would be above three.
    clock_.AdvanceSeconds(3600);
    engine_->Pause();
    const auto pending = LocalNotifications::Shared().PendingNotifications();
    ASSERT_EQ(pending.size(), 3u);
    constexpr int64_t kDay = 86'400 * fw::Clock::kTicksPerSecond;
    const int64_t secondPause = kStart + 3'600 * fw::Clock::kTicksPerSecond;
    const struct {
        const char* title;
        int64_t due;
    } expected[] = {{"Hey You,", secondPause + kDay},
                    {"Hey You,", secondPause + 2 * kDay},
                    {"We miss you", secondPause + 7 * kDay}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pending[i].notification.title, expected[i].title);
        EXPECT_EQ(pending[i].notification.fireTime, expected[i].due);
        EXPECT_EQ(pending[i].channelId, "fletchwold_notification_channel");
        const std::string& text = pending[i].notification.text;
        // Either text is accepted, so the test does not depend on which one was picked.
        EXPECT_TRUE(text == "Daily gifts awaits you! Go to the game to claim it now!" ||
                    text == "Come and conquer the world!")
            << text;
    }
}

TEST_F(HubServicesTest, RemoteValuesApplyOnlyAfterASuccessfulFetch) {
    // A number written as a string counts as a number, so "90" gives 90, and a key left out keeps
    // its old value. A missing file, a broken one and one whose root is an array change nothing:
    // the 60 stays.
    const struct {
        const char* file;  // null: no file
        float timeWatchAds;
        bool showBanner;
    } cases[] = {
        {R"({"time_watchads": 120, "show_banner": true})", 120.0f, true},
        {R"({"time_watchads": "90"})", 90.0f, false},
        {nullptr, 60.0f, false},
        {R"({"time_watchads": 120,)", 60.0f, false},
        {R"([120, true])", 60.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Removes the file of the case before; otherwise the case without a file would read that
        // one.
        fs::remove(dataDir_ / LocalRemoteConfig::kFile);
        if (c.file) Write(LocalRemoteConfig::kFile, c.file);
        Preference::ResetForTests();
        // The case before may have saved its fetched value. Without this, 120 could be the
        // starting value of the next case, where 60 is expected.
        store_.Delete(Preference::DATA);
        Start();
        Step(0.1);
        EXPECT_EQ(Game().GameConfig.TimeCanWatchAds, 60.0f) << "the saved value rules until the fetch ends";
        Step(0.5);
        EXPECT_EQ(Game().GameConfig.TimeCanWatchAds, c.timeWatchAds);
        EXPECT_EQ(Game().GameConfig.ShowBanner, c.showBanner);
        // The interstitial gate waits exactly that long since the last full-screen advertisement.
        AdsController& ads = *GameController::AdsController;
        // Tries both sides of the limit: with 120 s configured, 119.5 s is refused and 120 s
        // allowed. No frame runs in between, so the time stays as set.
        ads.TimeWatchAds = c.timeWatchAds - 0.5f;
        EXPECT_FALSE(ads.AvaiWatchInter());
        ads.TimeWatchAds = c.timeWatchAds;
        EXPECT_TRUE(ads.AvaiWatchInter());
    }
}

TEST_F(HubServicesTest, EventsReachBothLogsAndTheStartLogsIn) {
    Start();
    Step(0.1);
    GameController::AnalyticsController->LogEvent("show_offer");
    const auto& events = LocalAnalytics::Shared().events();
    // At least the login event of the start and the one logged here; the start may log more
    // between them.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.back(), "show_offer");
    const auto analytics = JsonLines(LocalAnalytics::kLogFile);
    ASSERT_GE(analytics.size(), 2u);
    EXPECT_EQ(Text(analytics.front(), "event"), "login");
    EXPECT_EQ(Text(analytics.back(), "event"), "show_offer");
    const auto social = JsonLines(LocalSocial::kLogFile);
    ASSERT_FALSE(social.empty());
    EXPECT_EQ(Text(social.back(), "event"), "show_offer");
    // The event was logged without a value or parameters, and the social log still carries both
    // keys, as 0 and as an empty object.
    EXPECT_EQ(social.back().Find("value")->AsReal(), 0.0);
    EXPECT_TRUE(social.back().Find("params")->members().empty());
}

TEST_F(HubServicesTest, AStoredLoginFetchesTheNameOnceAtStartAndNoLoginFetchesNothing) {
    // Counts over the whole log file at each call. The first run leaves none, so the single
    // request found later must come from the second start.
    const auto graphRequests = [this] {
        int count = 0;
        for (const JsonValue& line : JsonLines(LocalSocial::kLogFile)) {
            if (Text(line, "kind") == "graph_request") {
                EXPECT_EQ(Text(line, "event"), "/me?fields=name");
                EXPECT_TRUE(line.Find("params")->members().empty()) << "answered without an error";
                ++count;
            }
        }
        return count;
    };
    Start();
    Step(0.5);
    EXPECT_EQ(graphRequests(), 0);

    // Written between two starts, so the second one finds a login that the first did not have.
    Write(LocalSocial::kAccountFile, R"({"id":"4242","name":"Robin"})");
    Start();
    Step(0.5);
    EXPECT_EQ(graphRequests(), 1);
    EXPECT_EQ(FacebookHelper::getMyAvatar(), std::string(FW_SOCIAL_GRAPH_URL) + "4242/picture?type=normal");
}

TEST_F(HubServicesTest, TheSocialLoginUsesTheLocalAccountAndAnswersTheNameRequest) {
    Start();
    Step(0.1);
    FacebookHelper& social = *GameController::FacebookHelper;
    ASSERT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(FacebookHelper::getMyID(), std::nullopt);
    // Without a login the id part of the address is simply empty.
    EXPECT_EQ(FacebookHelper::getMyAvatar(), std::string(FW_SOCIAL_GRAPH_URL) + "/picture?type=normal");

    int fetched = 0;
    // The callback waits for the login's answer, which the test gives through AnswerLogin, and
    // then for a few frames in which the name arrives.
    social.LoginWithCallBack([&] { ++fetched; });
    ASSERT_TRUE(LocalSocial::Shared().AnswerLogin(false));
    Step(0.1);
    EXPECT_EQ(fetched, 0) << "a cancelled login fetches nothing";

    social.LoginWithCallBack([&] { ++fetched; });
    ASSERT_TRUE(LocalSocial::Shared().AnswerLogin(true));
    Step(0.1);
    EXPECT_EQ(fetched, 1);
    ASSERT_TRUE(social.IsLoggedIn());
    const std::string id = FacebookHelper::getMyID().value_or("");
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(FacebookHelper::getMyAvatar(), FW_SOCIAL_GRAPH_URL + id + "/picture?type=normal");
    social.FetchFacebookFriendInfo([&] { ++fetched; });
    Step(0.1);
    EXPECT_EQ(fetched, 2) << "already logged in: the name is fetched without a login";
}

}  // namespace
}  // namespace fletchwold
