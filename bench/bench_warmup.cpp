// The texture warm-up: every catalogued sprite loaded at once (more than any scene holds in reserve),
// then 60 Hz frames stepped until each has its texture, on the game's SDL renderer in a hidden window.
// The warm-up's own work at the end of each frame is timed, in this thread's CPU time so that a busy
// machine's preemption is not counted (the rest of the frame, presenting an empty picture, is Xvfb's
// and llvmpipe's). Reports its costliest frame (its budget is 4 ms) and how long
// all the pictures took.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/catalogue_paths.h"
#include "bench/clocks.h"
#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/texture_warmup.h"

namespace fletchwold::bench {
namespace {

void BM_TextureWarmup(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video subsystem");
        return;
    }
    fw::Screen::SetSize(1280, 720);
    fw::Resources::SetRoot(FW_ASSETS_DIR);
    SDL_Window* window = SDL_CreateWindow("warm-up", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    const std::vector<std::string> paths = CataloguePaths();
    double longest = 0.0, total = 0.0;
    size_t frames = 0;
    {
        fw::Engine engine;
        fw::TextureWarmup warmup;  // run by hand at each frame's end, to be timed alone
        engine.AddSystem(std::make_unique<fw::RenderSystem>(fw::SdlRenderer::Create(window)));
        for (auto _ : state) {
            fw::Resources::ClearCache();
            std::vector<fw::SpritePtr> sprites;
            for (const std::string& path : paths) sprites.push_back(fw::Resources::LoadSprite(path));
            const Clock::time_point start = Clock::now();
            const auto waiting = [&] {
                return std::any_of(sprites.begin(), sprites.end(),
                                   [](const fw::SpritePtr& s) { return s && s->texture.pending(); });
            };
            while (waiting()) {
                const Clock::time_point frame = Clock::now();
                engine.StepFrames(1);
                const double warming = ThreadCpuSeconds();
                warmup.EndOfFrame();
                longest = std::max(longest, ThreadCpuSeconds() - warming);
                ++frames;
                // The rest of a 60 Hz frame, as a game with nothing else to do would sleep it away.
                std::this_thread::sleep_until(frame + std::chrono::microseconds(16667));
            }
            total += Seconds(start);
        }
    }
    SDL_DestroyWindow(window);
    const double n = static_cast<double>(state.iterations());
    state.counters["sprites"] = static_cast<double>(paths.size());
    state.counters["longest_warmup_ms"] = longest * 1e3;
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["all_made_s"] = total / n;
}
BENCHMARK(BM_TextureWarmup)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace fletchwold::bench
