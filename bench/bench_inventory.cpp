// Opening the equipment dialog on a large inventory: the list is rebuilt from the saved items on every
// opening (sorted, a tile per item up to a page), so its cost grows with the inventory up to a page. Measured
// headless on the game's own hub, scenes and templates: Show() and the frame that lays the tiles out.
#include <benchmark/benchmark.h>

#include "bench/clocks.h"
#include "bench/headless_game.h"
#include "core/game_controller.h"
#include "engine/storage/memory_key_value_store.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_manager.h"

namespace fletchwold {
namespace {

using bench::Clock;
using bench::Seconds;

void BM_OpenEquipmentDialog(benchmark::State& state) {
    fw::MemoryKeyValueStore store;
    bench::HeadlessGame game(store, static_cast<int>(state.range(0)),
                             bench::HeadlessGame::Reach::LoadingScene);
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
