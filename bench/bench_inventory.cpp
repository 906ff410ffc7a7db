// Opening the equipment dialog on a large inventory: the list is rebuilt from the saved items on every
// opening (sorted, a tile per item up to a page), so its cost grows with the inventory up to a page. Measured
// headless on the game's own hub, scenes and templates: Show() and the frame that lays the tiles out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/data_game_document.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/resources/resources.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/memory_key_value_store.h"
#include "engine/tween/tween_system.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_manager.h"
#include "scenes/game_scenes.h"
#include "tests/core/used_game.h"

namespace fletchwold {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The game started headless on a saved game of `items` items, in its loading scene with the hub up.
struct HeadlessGame {
    explicit HeadlessGame(int items) {
        DataGame game = UsedGame(items);
        game.IsTutorial = false;
        store.Set(Preference::DATA, DataGameDocument::Write(game));
        fw::KeyValueStore::SetCurrent(&store);
        Preference::ResetForTests();
        fw::Log::SetEnabled(false);
        fw::Resources::SetRoot(FW_ASSETS_DIR);
        engine.AddSystem(std::make_unique<fw::TweenSystem>());
        engine.AddSystem(std::make_unique<fw::RenderSystem>(fw::NullRenderer::Create()));
        RegisterGameScenes();
        engine.scenes().LoadNow("Load");
        engine.StepFrames(1);
    }
    ~HeadlessGame() {
        fw::KeyValueStore::SetCurrent(nullptr);
        Preference::ResetForTests();
    }

    fw::MemoryKeyValueStore store;
    fw::Engine engine;
};

void BM_OpenEquipmentDialog(benchmark::State& state) {
    HeadlessGame game(static_cast<int>(state.range(0)));
    DialogManager* dialogs = GameController::DialogManager.Get();
    if (!dialogs) {
        state.SkipWithError("the hub did not start");
        return;
    }
    // The first opening also makes the dialog from its template.
    auto start = Clock::now();
    DialogArmor* armor = dialogs->DialogArmor();
    armor->Show();
    game.engine.StepFrames(1);
    const double first = Seconds(start);
    armor->Hide();
    game.engine.StepFrames(1);

    double open = 0;
    size_t tiles = 0;
    for (auto _ : state) {
        start = Clock::now();
        armor->Show();
        game.engine.StepFrames(1);
        open += Seconds(start);
        tiles = armor->ListArmorItems.size();
        state.PauseTiming();
        armor->Hide();
        game.engine.StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = first * 1e3;
    state.counters["open_ms"] = open / static_cast<double>(state.iterations()) * 1e3;
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_OpenEquipmentDialog)
    ->Arg(50)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
}  // namespace fletchwold
