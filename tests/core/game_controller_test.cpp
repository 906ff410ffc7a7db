/*
 * Checks the hub object of the game: how it judges the screen shape, grants purchases, publishes
 * its services and saves on lifecycle events. The purchase tests use a bare hub and stand in for
 * the screens themselves, recording each call. The service tests build a small object tree in an
 * engine, step frames through it and read the stored text back. Screen, log and installed screens
 * are global state, so the tests put them back.
 */
#include "core/game_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/purchase_screens.h"
#include "core/text_data.h"
#include "data_manager_fixture.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"

namespace fletchwold {
namespace {

struct ScreenCase {
    int width, height;
    bool wide;
    float trulyWidth, trulyHeight;
};

// A ratio above 0.56 keeps the height of 1280 and scales the width: 1280 x 1280 / 720 = 2275.56.
// Otherwise the width of 720 is kept and the height scaled: 720 x 1000 / 560 = 1285.71.
TEST(GameControllerScreen, WideOrNarrowAndTheReferenceSize) {
    const ScreenCase cases[] = {
        {1080, 1920, true, 720.0f, 1280.0f},     // 9 x 16 is 0.5625, above 0.56
        {720, 1280, true, 720.0f, 1280.0f},      // the reference itself
        {1080, 2340, false, 720.0f, 1560.0f},    // a tall phone keeps the width
        {560, 1000, false, 720.0f, 1285.7142f},  // exactly 0.56 counts as narrow
        {1280, 720, true, 2275.5555f, 1280.0f},  // the landscape window keeps the height
        {1920, 1080, true, 2275.5555f, 1280.0f},
    };
    for (const ScreenCase& c : cases) {
        fw::Screen::SetSize(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(GameController::WidePhone(), c.wide);
        const glm::vec2 size = GameController::TrulySizeScreen();
        EXPECT_NEAR(size.x, c.trulyWidth, 0.01f);
        EXPECT_NEAR(size.y, c.trulyHeight, 0.01f);
    }
    // The size is global, so without this later tests would inherit the last row's 1920 x 1080.
    fw::Screen::SetSize(1280, 720);
}

/// A purchase granted by a hub that is not in any scene: PurchaseSuccess needs only the saved game.
class PurchaseSuccessTest : public DataManagerFixture, public PurchaseScreens {
  protected:
    // The product table must exist before a purchase, because the gems granted are its values.
    // Installing the test itself as the screens routes the hub's calls to the overrides below.
    void SetUp() override {
        DataManagerFixture::SetUp();
        Rules().InitPurchase();
        fw::Installed<PurchaseScreens>::Install(this);
    }
    void TearDown() override {
        // The test object is destroyed after TearDown, so leaving it installed would leave a
        // dangling pointer behind.
        fw::Installed<PurchaseScreens>::Install(nullptr);
        DataManagerFixture::TearDown();
    }
    void HideOffer() override { screens_.push_back("HideOffer"); }
    void HideOfferButton() override {
        // The text depends on the flag at the moment of the call, so the test can see that
        // IsPurchaseOffer was set before the button was hidden.
        screens_.push_back(Game().IsPurchaseOffer ? "HideOfferButton after flag" : "HideOfferButton");
    }
    // Recording the balance at the moment of the call proves that the gems were added before the
    // animation starts: 7 + 20 gives "FlyGems at 27".
    void FlyGems() override { screens_.push_back("FlyGems at " + std::to_string(Player().Gem)); }

    GameController hub_;
    std::vector<std::string> screens_;
};

TEST_F(PurchaseSuccessTest, GemProductsAddTheirTableValueAndFlyTheGems) {
    const std::pair<const char*, int> products[] = {
        {"fletchwold.package.gem.1", 20},     {"fletchwold.package.gem.2", 50},
        {"fletchwold.package.gem.3", 125},    {"fletchwold.package.gem.4", 300},
        {"fletchwold.package.gem.5", 700},    {"fletchwold.package.gem.6", 1600},
        {"fletchwold.product.starter", 1000},
    };
    for (const auto& [product, gems] : products) {
        SCOPED_TRACE(product);
        // All products are granted to the same player, so the balance, the flag and both records
        // start afresh for each.
        Player().Gem = 7;
        Game().IsMakePurchase = false;
        toasts_.clear();
        screens_.clear();
        const size_t items = Player().PropertyInfo.size();

        hub_.PurchaseSuccess(product);

        EXPECT_EQ(Player().Gem, 7 + gems);
        EXPECT_TRUE(Game().IsMakePurchase);
        EXPECT_FALSE(Game().IsPurchaseOffer);
        EXPECT_EQ(toasts_, std::vector<std::string>{TextData::PURCHASE_SUCCESS});
        EXPECT_EQ(screens_, std::vector<std::string>{"FlyGems at " + std::to_string(7 + gems)});
        EXPECT_EQ(Player().PropertyInfo.size(), items);
    }
}

TEST_F(PurchaseSuccessTest, SuperPackageGivesThreeFiveStarItemsAndNoGems) {
    Player().Gem = 3;
    // Read before the purchase: the three items take consecutive ids beginning with this one.
    const int firstId = Player().LastId;

    hub_.PurchaseSuccess("fletchwold.product.superoffer");

    EXPECT_EQ(toasts_, std::vector<std::string>{TextData::PURCHASE_SUCCESS});
    EXPECT_TRUE(Game().IsMakePurchase);
    EXPECT_TRUE(Game().IsPurchaseOffer);
    EXPECT_TRUE(Rules().ArcherWarning);
    // The table lists a value of 2000 for this product, yet it must not be paid out as gems.
    EXPECT_EQ(Player().Gem, 3);
    EXPECT_EQ(screens_, (std::vector<std::string>{"HideOffer", "HideOfferButton after flag"}));

    const auto& items = Player().PropertyInfo;
    ASSERT_EQ(items.size(), 3u);
    const PropertyType kinds[] = {PropertyType::ARMOR, PropertyType::RING, PropertyType::BOW};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->CharacterProperty.PropertyType, kinds[i]);
        EXPECT_EQ(items[i]->CharacterProperty.Star, 5);
        EXPECT_EQ(items[i]->CharacterProperty.Id, firstId + static_cast<int>(i));
        EXPECT_EQ(items[i]->Rank, 5);
        EXPECT_EQ(items[i]->Level, 0);
        EXPECT_FALSE(items[i]->InUse);
    }
}

// With no screens installed the hub has nobody to notify, but the grant must still happen: 125
// gems from the first product, three items from the second.
TEST_F(PurchaseSuccessTest, WithoutScreensThePurchaseIsStillGranted) {
    fw::Installed<PurchaseScreens>::Install(nullptr);
    Player().Gem = 0;

    hub_.PurchaseSuccess("fletchwold.package.gem.3");
    hub_.PurchaseSuccess("fletchwold.product.superoffer");

    EXPECT_EQ(Player().Gem, 125);
    EXPECT_EQ(Player().PropertyInfo.size(), 3u);
}

// Both types are empty because the hub finds services by type alone. Service derives from
// BaseController to test the way back to the hub as well.
struct Service : BaseController {};
struct OtherService : fw::Behaviour {};

/// A hub with two services below it, one on an inactive child, in a headless engine.
class HubTest : public DataManagerFixture {
  protected:
    void SetUp() override {
        DataManagerFixture::SetUp();
        engine_.world().CreateScene("Load");
        // Both settings start at values the hub is expected to replace, so the tests can tell that
        // it did, and when.
        fw::Screen::SetTargetFrameRate(30);
        fw::Screen::SetSleepTimeout(0);

        // The hub is added before the services it has to find, and the scope lasts until the whole
        // tree is built. The tests rely on the lookups seeing the finished tree.
        fw::BuildScope build;
        hubObject_ = fw::GameObject::Create("GameController");
        hub_ = hubObject_->AddComponent<GameController>(std::vector<GameController::ServiceLookup>{
            GameController::AmongDescendants(service_),
            GameController::AmongDescendants(otherService_),
            GameController::OnHub(onHub_),
        });
        hubObject_->AddComponent<Service>();  // on the hub itself: not a descendant
        fw::GameObject* sleeping = fw::GameObject::Create("Sleeping", hubObject_->transform());
        sleeping->SetActive(false);
        deepService_ = fw::GameObject::Create("Deep", sleeping->transform())->AddComponent<Service>();
        // A second match for the same lookup, placed after the sleeping branch, so that a search
        // skipping inactive objects would return the wrong one.
        fw::GameObject::Create("Later", hubObject_->transform())->AddComponent<Service>();
        otherServiceObject_ = fw::GameObject::Create("Other", hubObject_->transform());
        otherServiceObject_->AddComponent<OtherService>();
    }
    void TearDown() override {
        // The hub turns logging off for the whole process, so it is turned on again for the tests
        // that follow.
        fw::Log::SetEnabled(true);
        DataManagerFixture::TearDown();
    }

    std::string Stored() { return store_.Get(Preference::DATA).value_or(""); }

    fw::Engine engine_;
    fw::GameObject* hubObject_ = nullptr;
    fw::GameObject* otherServiceObject_ = nullptr;
    GameController* hub_ = nullptr;
    Service* deepService_ = nullptr;
    fw::Ref<Service> service_;
    fw::Ref<OtherService> otherService_;
    fw::Ref<Service> onHub_;
};

TEST_F(HubTest, PublishesItsServicesAtCreation) {
    EXPECT_EQ(service_.Get(), deepService_);  // first in hierarchy order, inactive included
    // The descendant lookups leave out the hub's own Service, which the OnHub lookup returns
    // instead.
    EXPECT_EQ(otherService_.Get(), otherServiceObject_->GetComponent<OtherService>());
    EXPECT_EQ(onHub_.Get(), hubObject_->GetComponent<Service>());
    EXPECT_EQ(fw::Screen::targetFrameRate(), 60);
    EXPECT_FALSE(fw::Log::IsEnabled());
    EXPECT_EQ(GameController::Instance(), hub_);
    EXPECT_EQ(deepService_->GameController(), hub_);  // through the base class's own cache
}

TEST_F(HubTest, KeepsTheScreenAwakeAndSurvivesSceneLoadsFromItsFirstFrame) {
    // Unlike the frame rate, the sleep timeout and the move to the persistent scene wait for the
    // first frame.
    EXPECT_EQ(fw::Screen::sleepTimeout(), 0);
    EXPECT_FALSE(hubObject_->scene()->persistent());
    engine_.StepFrames(1);
    EXPECT_EQ(fw::Screen::sleepTimeout(), fw::Screen::kNeverSleep);
    EXPECT_TRUE(hubObject_->scene()->persistent());
}

TEST_F(HubTest, SavesOnPauseResumeAndQuit) {
    engine_.StepFrames(1);
    Preference::Instance();  // a new game is stored at its first use
    const std::string created = Stored();
    ASSERT_FALSE(created.empty());

    // Each event gets its own amount, so finding that amount in the store proves that this very
    // event saved.
    Player().Gold = 111;
    engine_.Pause();
    const std::string paused = Stored();
    EXPECT_NE(paused, created);
    EXPECT_NE(paused.find("<Gold>111</Gold>"), std::string::npos);

    Player().Gold = 222;
    engine_.Resume();
    EXPECT_NE(Stored().find("<Gold>222</Gold>"), std::string::npos);

    Player().Gold = 333;
    engine_.Quit();
    EXPECT_NE(Stored().find("<Gold>333</Gold>"), std::string::npos);
}

// A change made during play stays in memory through 30 frames; comparing the whole stored text
// would reveal a write of any field.
TEST_F(HubTest, NothingBetweenLifecycleEventsIsWritten) {
    engine_.StepFrames(1);
    Preference::Instance();
    const std::string created = Stored();
    Player().Gold = 999;
    engine_.StepFrames(30);
    EXPECT_EQ(Stored(), created);
}

}  // namespace
}  // namespace fletchwold
