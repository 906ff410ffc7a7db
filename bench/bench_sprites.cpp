// How long the game's start-up takes to rasterize every sprite of the catalogue from SVG.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/catalogue_paths.h"

namespace {

std::vector<std::string> catalogueFiles() {
    std::vector<std::string> files;
    for (const std::string& path : fletchwold::bench::CataloguePaths())
        files.push_back(std::string(FW_ASSETS_DIR) + "/" + path + ".svg");
    return files;
}

void BM_RasterizeAllSprites(benchmark::State& state) {
    const std::vector<std::string> files = catalogueFiles();
    // With no files the loop would time nothing, so the run ends as an error instead of reporting
    // a meaninglessly fast result.
    if (files.empty()) {
        state.SkipWithError("no sprite catalogue: build fw_assets first");
        return;
    }
    int64_t pixels = 0;
    for (auto _ : state) {
        // Restarting the sum on each pass makes the counter describe one trip through the
        // catalogue, however many iterations ran.
        pixels = 0;
        for (const std::string& file : files) {
            SDL_Surface* surface = IMG_Load(file.c_str());
            if (!surface) {
                state.SkipWithError(("cannot rasterize " + file).c_str());
                return;
            }
            // Widening the width first makes the product 64-bit as well as the sum.
            pixels += int64_t(surface->w) * surface->h;
            // Freed within the timed loop, so at most one decoded surface is held at once.
            SDL_FreeSurface(surface);
        }
    }
    state.counters["sprites"] = double(files.size());
    state.counters["megapixels"] = double(pixels) / 1e6;
}
BENCHMARK(BM_RasterizeAllSprites)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
