/*
 * Returns process-wide state to fixed starting values by calling one owner's setter or reset after
 * another, so a fixture can run it both before building an engine and after destroying one. Engine
 * settings go first, then installed interfaces and outside services, then the game's own
 * preferences, rules and store.
 */
#include "tests/support/game_globals.h"

#include "core/data_manager.h"
#include "core/preference.h"
#include "engine/app/clock.h"
#include "engine/app/log.h"
#include "engine/app/product.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/input/input.h"
#include "engine/object/installed.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_store.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/store/local_store.h"
#include "services/purchase_controller.h"

namespace fletchwold {

void GameGlobals::Reset() {
    // The engine's.
    fw::Product::SetName(FW_PRODUCT_NAME);
    // A test may have installed a store it owns, as HeadlessGame does with its member, so the
    // pointer is dropped before that object dies.
    fw::KeyValueStore::SetCurrent(nullptr);
    fw::Clock::SetCurrent(nullptr);
    fw::DataFolder::SetOverride({});
    fw::Resources::SetRoot(FW_ASSETS_DIR);
    // Reseeding makes random sequences repeat from test to test.
    fw::Random::Seed(fw::Random::kStartSeed);
    fw::Screen::SetSize(1280, 720);
    fw::Screen::SetSleepTimeout(0);
    fw::Screen::SetTargetFrameRate(60);
    fw::Time::Reset();
    fw::Input::SetExtraFingers(0);
    fw::Log::SetEnabled(true);
    fw::Log::SetSink(nullptr);
    // Every interface a higher layer installed and every outside service a test put in.
    fw::ClearInstalled();
    SimulatedAdNetwork::SetStartMode(AdFillMode::Fill);
    LocalStore::Shared().SetMode(LocalStore::Mode::Ready);

    // The game's.
    Preference::ResetForTests();
    DataManager& rules = DataManager::Instance();
    rules.ArcherWarning = false;
    rules.ProductInfo.clear();
    rules.MatchData = MatchData();
    PurchaseController::ResetStoreForTests();
}

}  // namespace fletchwold
