/*
 * Publishes the long-lived services as static references, keeps the game going across scenes and
 * pays out completed purchases. Awake runs the lookups given to the constructor, each filling one
 * static slot, so code that reads a slot earlier finds it empty. Pausing, resuming and quitting
 * hand the tree held by Preference to its writer, and a purchase puts its flags and items into
 * that same tree.
 */
#include "core/game_controller.h"

#include <memory>
#include <utility>

#include "core/data_manager.h"
#include "core/preference.h"
#include "core/property_info.h"
#include "core/purchase_screens.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/object/installed.h"
#include "engine/object/world.h"

namespace fletchwold {

namespace {
// The store id of the one-time super offer, the one product that grants items instead of gems.
constexpr const char* kSuperPackage = "fletchwold.product.superoffer";
// A screen this much wider than tall, or more, is laid out with the height fixed.
constexpr float kWideAspect = 0.56f;
}  // namespace

fw::Ref<fletchwold::DialogManager> GameController::DialogManager;
fw::Ref<fletchwold::FacebookHelper> GameController::FacebookHelper;
fw::Ref<fletchwold::ScreenManager> GameController::ScreenManager;
fw::Ref<fletchwold::AudioController> GameController::AudioController;
fw::Ref<fletchwold::PurchaseController> GameController::PurchaseController;
fw::Ref<fletchwold::AnalyticsController> GameController::AnalyticsController;
fw::Ref<fletchwold::PrefabController> GameController::PrefabController;
fw::Ref<fletchwold::FireBaseRemoteController> GameController::FireBaseRemoteController;
fw::Ref<fletchwold::AdsController> GameController::AdsController;
fw::Ref<GameController> GameController::_gameController;

GameController::GameController(std::vector<ServiceLookup> lookups) : _lookups(std::move(lookups)) {}

// A failed search leaves the cache empty, so the next call searches again; with no current world
// the result is null.
GameController* GameController::Instance() {
    if (!_gameController) {
        if (fw::World* world = fw::World::CurrentOrNull()) {
            _gameController = world->FindObjectOfType<GameController>(true);
        }
    }
    return _gameController.Get();
}

bool GameController::WidePhone() {
    // Both sides become floats first, since integer division would give 0 for a portrait screen.
    // 720 x 1280 gives 0.5625 and counts as wide; 1080 x 2400 gives 0.45 and does not.
    return static_cast<float>(fw::Screen::width()) / static_cast<float>(fw::Screen::height()) > kWideAspect;
}

glm::vec2 GameController::TrulySizeScreen() {
    const float width = static_cast<float>(fw::Screen::width());
    const float height = static_cast<float>(fw::Screen::height());
    // One side keeps its reference length and the other follows the aspect: 1536 x 2048 pixels
    // gives 960 x 1280 units, 1080 x 2400 gives 720 x 1600.
    if (WidePhone()) return {SCREEN_GRAPHIC_HEIGHT * width / height, SCREEN_GRAPHIC_HEIGHT};
    return {SCREEN_GRAPHIC_WIDTH, SCREEN_GRAPHIC_WIDTH * height / width};
}

std::string GameController::LinkGame() { return FW_STORE_PAGE_URL; }

void GameController::Awake() {
    fw::Screen::SetTargetFrameRate(60);
    fw::Log::SetEnabled(false);
    for (const ServiceLookup& lookup : _lookups) lookup(*gameObject());
}

void GameController::Start() {
    fw::Screen::SetSleepTimeout(fw::Screen::kNeverSleep);
    fw::World::Current().DontDestroyOnLoad(gameObject());
}

// The operating system reports going to the background and coming back with the same message; the game
// is saved on both.
void GameController::OnApplicationPause(bool /*paused*/) { Preference::Instance().SaveData(); }

void GameController::OnApplicationQuit() { Preference::Instance().SaveData(); }

void GameController::PurchaseSuccess(const std::string& product) {
    ToastSink::Show(TextData::PURCHASE_SUCCESS);
    DataGame& game = Preference::Instance().DataGame;
    game.IsMakePurchase = true;

    if (product == kSuperPackage) {
        if (PurchaseScreens* screens = fw::Installed<PurchaseScreens>::Get()) screens->HideOffer();
        game.IsPurchaseOffer = true;
        if (PurchaseScreens* screens = fw::Installed<PurchaseScreens>::Get()) screens->HideOfferButton();
        DataManager& data = DataManager::Instance();
        data.ArcherWarning = true;
        // Each pass makes its own item, because the inventory holds shared pointers and a reused
        // one would be the same item three times. Not being in use, the items add nothing to
        // PlayerInfo's sums yet.
        for (PropertyType type : {PropertyType::ARMOR, PropertyType::RING, PropertyType::BOW}) {
            auto item = std::make_shared<PropertyInfo>();
            item->CharacterProperty = data.CreateProperty(type, 5);
            item->Level = 0;
            item->Rank = 5;
            item->InUse = false;
            game.PlayerInfo.AddProperty(std::move(item));
        }
        // Leaves before the gem branch, so the offer's price buys items only.
        return;
    }

    // A product without a row in the table adds no gems.
    if (const auto row = DataManager::Instance().GetProductInfo(product))
        DataManager::Instance().EarnGem(row->Value);
    if (PurchaseScreens* screens = fw::Installed<PurchaseScreens>::Get()) screens->FlyGems();
}

}  // namespace fletchwold
