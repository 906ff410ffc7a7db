// Start-up to the first presented frame: the game (data folder and store, engine, systems, the window
// and its renderer, the "Load" scene, one frame) against a bare SDL2 window that presents one cleared
// frame through the same kind of renderer. Both sides are timed in the same iterations, in process (the
// executable's own loading is the same for both and left out). Needs a display (Xvfb will do).
// Argument 1: with a sound device that opens (SDL's dummy output); 0: without one (ALSA asked for a
// device that is not there, as on a machine without sound).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/application.h"
#include "bench/clocks.h"
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/resources/resources.h"

namespace fletchwold {
namespace {

using bench::Clock;
using bench::Seconds;

// The bare side: what any SDL program does to show its first frame. Returns the seconds to the present;
// the teardown is not counted (nor is the game's).
double BareWindowFirstFrame() {
    const auto start = Clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const double seconds = Seconds(start);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return seconds;
}

void UseSoundDevice(bool present) {
    if (present) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        unsetenv("AUDIODEV");
    } else {
        setenv("SDL_AUDIODRIVER", "alsa", 1);
        setenv("AUDIODEV", "fw_bench_no_such_device", 1);
    }
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    UseSoundDevice(state.range(0) != 0);
    const auto dataDir = std::filesystem::temp_directory_path() / "fw_bench_startup";
    AppConfig config;
    config.dataDir = dataDir.string();
    config.seed = 1;
    double game = 0;
    double bare = 0;
    for (auto _ : state) {
        fw::Resources::ClearCache();  // every start rasterizes what its first frame shows
        auto start = Clock::now();
        {
            Application application(config);
            if (!application.StartUp()) {
                state.SkipWithError("the game cannot start here (no display?)");
                return;
            }
            application.engine().Frame(fw::Time::kFixedDeltaTime);
            game += Seconds(start);
        }
        bare += BareWindowFirstFrame();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_ms"] = game / n * 1e3;
    state.counters["bare_sdl_ms"] = bare / n * 1e3;
    state.counters["ratio"] = game / bare;
    std::filesystem::remove_all(dataDir);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("AUDIODEV");
}
BENCHMARK(BM_StartupToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace fletchwold
