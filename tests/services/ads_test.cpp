// The advertising facade and its SDK wrapper over the simulated network (and, for a network that
// misbehaves, a scripted one), in a headless engine stepped frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "platform/ads/simulated_ad_network.h"
#include "services/admob_module.h"
#include "services/ads_controller.h"
#include "tests/support/game_globals.h"

namespace fletchwold {
namespace {

/// A network whose rewarded video reports whatever the test says, when it says it.
class ScriptedNetwork : public AdNetwork {
  public:
    // Loading succeeds at once and Show reports nothing by itself. The callbacks handed over in
    // SetEvents are kept in a public member, so a test can fire them at a moment of its choice,
    // even several times.
    class Video : public FullScreenAd {
      public:
        void SetEvents(AdEvents e) override { events = std::move(e); }
        void Load(const std::string&) override { loaded = true; }
        bool IsLoaded() const override { return loaded; }
        // Showing uses the video up, so it counts as not loaded until the next Load.
        void Show() override { loaded = false; }
        AdEvents events;
        bool loaded = false;
    };
    // Stands in for interstitials. It is never loaded and drops its callbacks, so nothing from it
    // can disturb a rewarded video test.
    class NoAd : public FullScreenAd {
      public:
        void SetEvents(AdEvents) override {}
        void Load(const std::string&) override {}
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };
    class NoBanner : public BannerAd {
      public:
        void SetEvents(AdEvents) override {}
        void Load() override {}
        void SetPosition(AdPosition) override {}
        void Show() override {}
        void Hide() override {}
    };

    void Initialize(const std::string&) override {}
    void SetPauseAppWhileShowing(bool) override {}
    FullScreenAd& RewardedVideo() override { return *video; }
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string&) override {
        return std::make_unique<NoAd>();
    }
    std::unique_ptr<BannerAd> CreateBanner(const std::string&, AdPosition) override {
        return std::make_unique<NoBanner>();
    }
    void Poll() override {}

    // Shared so that a test can keep its own handle: the network itself is moved into the module,
    // and the test still has to reach the callbacks afterwards.
    std::shared_ptr<Video> video = std::make_shared<Video>();
};

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameGlobals::Reset();
        fw::KeyValueStore::SetCurrent(&store_);
    }
    // The engine goes first, while the globals and the store still exist. After this, module_ and
    // ads_ must not be used.
    void TearDown() override {
        engine_.reset();
        GameGlobals::Reset();
    }

    /// The facade and the module on one object, over `network`; one frame runs their start.
    void Build(std::unique_ptr<AdNetwork> network) {
        fw::GameObject* object = fw::GameObject::Create("Ads");
        module_ = object->AddComponent<AdmobModule>(std::move(network));
        ads_ = object->AddComponent<AdsController>();
        // The facade has to know its module before the first frame, because that frame runs the
        // start of both components.
        ads_->AdmobModule = module_;
        Step(0.0f);
    }
    SimulatedAdNetwork& BuildSimulated(AdFillMode mode = AdFillMode::Fill) {
        auto network = std::make_unique<SimulatedAdNetwork>(mode);
        // The reference is taken before the move. Moving the unique_ptr leaves the network at the
        // same address, so the reference stays good while the new owner keeps it.
        SimulatedAdNetwork& simulated = *network;
        Build(std::move(network));
        return simulated;
    }
    // Converts seconds to frames at 60 per second, rounded to the nearest frame and at least one.
    // For example 0.1 gives 6 frames, 1.1 gives 66, and 0 gives 1, which is how Build gets its
    // single start frame.
    void Step(float seconds) { engine_->StepFrames(std::max(1, static_cast<int>(seconds * 60.0f + 0.5f))); }
    void Frame() { engine_->StepFrames(1); }

    // Describes the first unit of that kind as its state, with the position added while it is
    // visible, such as "loaded visible top". A result of "none" means that no such unit was
    // created.
    static std::string StateOf(const SimulatedAdNetwork& network, const std::string& kind) {
        for (const auto& unit : network.Units()) {
            if (unit.kind == kind) return unit.state + (unit.visible ? " visible " + unit.position : "");
        }
        return "none";
    }
    static DataGame& Game() { return Preference::Instance().DataGame; }

    // Declared before the engine, so it is destroyed after it.
    fw::MemoryKeyValueStore store_;
    std::unique_ptr<fw::Engine> engine_ = std::make_unique<fw::Engine>();
    AdmobModule* module_ = nullptr;
    AdsController* ads_ = nullptr;
};

TEST_F(AdsTest, TheStartPreloadsAVideoAndAnInterstitialAndLoadsTheBanner) {
    SimulatedAdNetwork& network = BuildSimulated();
    EXPECT_EQ(network.appId(), FW_ADS_APP_ID);
    EXPECT_TRUE(network.pausesAppWhileShowing());
    // The start frame has sent the requests, but the simulated load time has not passed yet.
    EXPECT_TRUE(module_->IsWaiting());
    EXPECT_FALSE(ads_->IsRewardReady());
    // The extra 0.1 s is six frames of slack for the results to reach the module.
    Step(SimulatedAdNetwork::kLoadSeconds + 0.1f);
    EXPECT_FALSE(module_->IsWaiting());
    EXPECT_TRUE(ads_->IsRewardReady());
    EXPECT_TRUE(ads_->IsInterReady());
    EXPECT_TRUE(ads_->IsLoadBanner());
    EXPECT_EQ(StateOf(network, "banner"), "loaded");  // loaded, never shown on its own
}

TEST_F(AdsTest, ARewardRunsOneFrameAfterTheReportAndOnlyOnce) {
    SimulatedAdNetwork& network = BuildSimulated();
    Step(1.0f);
    int paid = 0;
    ads_->ShowRewarded([&paid] { ++paid; });
    EXPECT_EQ(network.Showing().value_or(""), "rewarded");
    EXPECT_FALSE(ads_->IsRewardReady());
    // Finish returns true when an advertisement was on screen to be finished. It queues the
    // report, so nothing is paid within this call.
    ASSERT_TRUE(network.Finish(true));
    Frame();  // the report is delivered
    EXPECT_EQ(paid, 0);
    Frame();  // one frame later the action runs
    EXPECT_EQ(paid, 1);
    // Long enough both to expose a second payment and to let the next video load.
    Step(2.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(ads_->IsRewardReady()) << "the next video is preloaded after the close";
}

TEST_F(AdsTest, WatchingToTheEndEarnsTheRewardClosingEarlySkipsIt) {
    SimulatedAdNetwork& network = BuildSimulated();
    Step(1.0f);
    int paid = 0;
    ads_->ShowRewarded([&paid] { ++paid; });
    // The advertisement stays on screen once its countdown ends, which is why Finish below still
    // succeeds although the reward has been paid.
    Step(SimulatedAdNetwork::kWatchSeconds + 0.1f);
    EXPECT_EQ(paid, 1) << "the countdown's end earns the reward";
    ASSERT_TRUE(network.Finish(true));
    Step(0.1f);
    EXPECT_EQ(paid, 1) << "finishing after the reward does not pay again";

    Step(1.0f);
    int skipped = 0;
    ads_->ShowRewarded([&skipped] { ++skipped; });
    ASSERT_TRUE(network.Finish(false));
    Step(1.0f);
    EXPECT_EQ(skipped, 0);
    EXPECT_TRUE(ads_->IsRewardReady());
    EXPECT_FALSE(network.Finish(true)) << "nothing is on screen any more";
}

// Two reports arrive before the action has run and a third after it has, so both a pending and an
// already paid reward must ignore repeats. No loading time is needed because the scripted video
// loads at once.
TEST_F(AdsTest, ARewardReportedTwiceStillPaysOnce) {
    auto network = std::make_unique<ScriptedNetwork>();
    // Copied before the move, since network is null afterwards.
    auto video = network->video;
    Build(std::move(network));
    int paid = 0;
    ads_->ShowRewarded([&paid] { ++paid; });
    video->events.Rewarded();
    video->events.Rewarded();
    Step(0.1f);
    video->events.Rewarded();
    Step(0.1f);
    EXPECT_EQ(paid, 1);
}

// With NoFill the request is never answered, so the module is still waiting after two seconds.
// With Fail, used in the next test, the wait ends.
TEST_F(AdsTest, NoVideoMeansNoActionAndNoTimerReset) {
    SimulatedAdNetwork& network = BuildSimulated(AdFillMode::NoFill);
    Step(2.0f);
    EXPECT_TRUE(module_->IsWaiting());
    // No frame runs between this reading and the comparison, so the two are equal unless
    // ShowRewarded resets the timer.
    const float before = ads_->TimeWatchAds;
    int paid = 0;
    ads_->ShowRewarded([&paid] { ++paid; });
    EXPECT_FALSE(network.Showing());
    EXPECT_FLOAT_EQ(ads_->TimeWatchAds, before);
    Step(1.0f);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdsTest, AFailedLoadIsNotRetriedUntilAVideoCloses) {
    SimulatedAdNetwork& network = BuildSimulated(AdFillMode::Fail);
    Step(1.0f);
    EXPECT_FALSE(module_->IsWaiting());
    EXPECT_FALSE(ads_->IsRewardReady());
    // From here a new request would succeed well within two seconds. The state staying "failed"
    // therefore shows that none was made.
    network.SetMode(AdFillMode::Fill);
    Step(2.0f);
    EXPECT_EQ(StateOf(network, "rewarded"), "failed");
}

TEST_F(AdsTest, TheInterstitialWaitsItsIntervalAfterAnyFullScreenAdvertisement) {
    SimulatedAdNetwork& network = BuildSimulated();
    Game().GameConfig.TimeCanWatchAds = 60.0f;
    Step(59.0f);
    ads_->ShowInterstitial();
    EXPECT_FALSE(network.Showing()) << "59 s is too early";
    // Brings the total to about 60.1 s, just past the 60 s interval.
    Step(1.1f);
    ads_->ShowInterstitial();
    EXPECT_EQ(network.Showing().value_or(""), "interstitial");
    EXPECT_FLOAT_EQ(ads_->TimeWatchAds, 0.0f);
    network.Finish(false);
    Step(1.0f);
    EXPECT_TRUE(ads_->IsInterReady()) << "the next one is preloaded after the close";

    // A rewarded video restarts the interval too.
    Step(59.5f);
    // About 60.5 s have passed since the interstitial, so one would be allowed now. The video
    // resets the timer, and 30 s later the interval is still running; without the reset about 90 s
    // would have passed. The null action also checks that a reward without a callback is accepted.
    ads_->ShowRewarded(nullptr);
    network.Finish(true);
    Step(30.0f);
    ads_->ShowInterstitial();
    EXPECT_FALSE(network.Showing());
}

TEST_F(AdsTest, AMissingInterstitialIsRequestedAgainWithoutResettingTheTimer) {
    SimulatedAdNetwork& network = BuildSimulated(AdFillMode::Fail);
    Game().GameConfig.TimeCanWatchAds = 1.0f;
    // Twice the interval, so the missing advertisement is the one thing that stops the first call.
    Step(2.0f);
    const float before = ads_->TimeWatchAds;
    network.SetMode(AdFillMode::Fill);
    ads_->ShowInterstitial();
    EXPECT_FALSE(network.Showing());
    EXPECT_EQ(StateOf(network, "interstitial"), "loading");
    EXPECT_GE(ads_->TimeWatchAds, before);
    // Time for the new request to load. As the timer was not reset, the next call may show the
    // interstitial at once.
    Step(1.0f);
    ads_->ShowInterstitial();
    EXPECT_EQ(network.Showing().value_or(""), "interstitial");
}

// The interval has passed and ShowBanner is on, which leaves the purchase as the reason for each
// refusal. The purchase is set after the start, so the banner was already loaded and stays loaded
// but hidden.
TEST_F(AdsTest, APurchaseEndsInterstitialsAndBannersButNotRewardedVideos) {
    SimulatedAdNetwork& network = BuildSimulated();
    Game().GameConfig.TimeCanWatchAds = 1.0f;
    Game().GameConfig.ShowBanner = true;
    Game().IsMakePurchase = true;
    Step(2.0f);
    ads_->ShowInterstitial();
    EXPECT_FALSE(network.Showing());
    ads_->SetBannerShow(true, AdPosition::Top);
    EXPECT_EQ(StateOf(network, "banner"), "loaded");
    int paid = 0;
    ads_->ShowRewarded([&paid] { ++paid; });
    network.Finish(true);
    // Six frames cover the one that delivers the report and the one that runs the action.
    Step(0.1f);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, TheBannerShowsOnlyWhenTheRemoteSettingAllowsIt) {
    SimulatedAdNetwork& network = BuildSimulated();
    Step(1.0f);
    ads_->SetBannerShow(true, AdPosition::BottomLeft);
    EXPECT_EQ(StateOf(network, "banner"), "loaded") << "ShowBanner is false by default";
    Game().GameConfig.ShowBanner = true;
    // The refused call above is not remembered: turning the setting on shows nothing until
    // SetBannerShow is called again.
    ads_->SetBannerShow(true, AdPosition::BottomLeft);
    EXPECT_EQ(StateOf(network, "banner"), "loaded visible bottom-left");
    // A banner that is already visible moves to the new position without being hidden first.
    ads_->SetBannerShow(true, AdPosition::Top);
    EXPECT_EQ(StateOf(network, "banner"), "loaded visible top");
    ads_->SetBannerShow(false, AdPosition::Bottom);
    EXPECT_EQ(StateOf(network, "banner"), "loaded");
}

TEST_F(AdsTest, NoBannerIsLoadedForAPlayerWhoBoughtSomething) {
    // Must be set before the build, because the start frame decides whether a banner is requested.
    Game().IsMakePurchase = true;
    SimulatedAdNetwork& network = BuildSimulated();
    Step(1.0f);
    EXPECT_EQ(StateOf(network, "banner"), "none");
    EXPECT_FALSE(ads_->IsLoadBanner());
}

}  // namespace
}  // namespace fletchwold
