// The costliest frame to draw: many rotated, blended sprites (a full arrow rain), drawn through our
// render system and by bare SDL doing the same work on a renderer of the same driver. Both sides are timed
// in the same iterations, so the ratios come from one run. Run it with a display (Xvfb is enough) to
// measure the GL drivers; without one SDL falls back to its software renderer on both sides.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/catalogue_paths.h"
#include "bench/clocks.h"
#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

namespace fw {
namespace {

using fletchwold::bench::Clock;
using fletchwold::bench::Seconds;
constexpr int kWidth = 1280, kHeight = 720;
constexpr const char* kSprite = "Sprites/Arrow/0";

/// Where sprite i of n sits on screen and how it is turned, the same for both sides.
struct Placement {
    float x, y, degrees;
};
Placement Place(int i, int frame) {
    return {static_cast<float>((i * 97) % kWidth), static_cast<float>((i * 53) % kHeight),
            static_cast<float>((i * 37 + frame * 3) % 360)};
}

/// A bare renderer on its own window, made the way ours is made, with the sprite's texture.
struct BareSdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;

    bool Open(const char* driver) {
        window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_Surface* surface = IMG_Load(Resources::ResolvePath(kSprite, ".svg").c_str());
        if (renderer == nullptr || surface == nullptr) return false;
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureAlphaMod(texture, 204);
        w = surface->w;
        h = surface->h;
        SDL_FreeSurface(surface);
        return true;
    }
    ~BareSdl() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);  // frees the texture too
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    void FrameCopyEx(int count, int frame) {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            const Placement p = Place(i, frame);
            const SDL_FRect to = {p.x - w * 0.36f, p.y - h * 0.36f, w * 0.72f, h * 0.72f};
            SDL_RenderCopyExF(renderer, texture, nullptr, &to, -p.degrees, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    }

    void FrameGeometry(int count, int frame, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
        vertices.clear();
        indices.clear();
        const float hw = w * 0.36f, hh = h * 0.36f;
        const float corners[4][4] = {{-hw, hh, 0, 1}, {hw, hh, 1, 1}, {hw, -hh, 1, 0}, {-hw, -hh, 0, 0}};
        for (int i = 0; i < count; ++i) {
            const Placement p = Place(i, frame);
            const float a = p.degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
            const int base = static_cast<int>(vertices.size());
            for (const auto& k : corners) {
                vertices.push_back({{p.x + c * k[0] + s * k[1], p.y + s * k[0] - c * k[1]},
                                    {255, 255, 255, 204},
                                    {k[2], 1 - k[3]}});
            }
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
    }
};

void BM_RotatedBlendedSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video subsystem");
        return;
    }
    Screen::SetSize(kWidth, kHeight);
    Resources::SetRoot(FW_ASSETS_DIR);
    SDL_Window* window = SDL_CreateWindow("ours", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    double ours = 0, copyEx = 0, geometry = 0;
    {
        Engine engine;
        auto* system = engine.AddSystem(std::make_unique<RenderSystem>(SdlRenderer::Create(window)));
        const std::string driver = static_cast<SdlRenderer&>(system->renderer()).driverName();
        BareSdl bare;
        if (!bare.Open(driver.c_str())) {
            state.SkipWithError("cannot make the bare renderer");
            return;
        }
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        Camera* camera = cameraObject->AddComponent<Camera>();
        const SpritePtr sprite = Resources::LoadSprite(kSprite);
        std::vector<Transform*> arrows;
        for (int i = 0; i < count; ++i) {
            auto* renderer = GameObject::Create("Arrow")->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->SetColor({1, 1, 1, 0.8f});
            arrows.push_back(renderer->transform());
        }
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        int frame = 0;
        for (auto _ : state) {
            auto start = Clock::now();
            for (int i = 0; i < count; ++i) {
                const Placement p = Place(i, frame);
                arrows[i]->SetPosition(camera->ScreenToWorldPoint({p.x, p.y, 10}));
                arrows[i]->SetEulerAngles({0, 0, p.degrees});
            }
            system->Render();
            ours += Seconds(start);

            start = Clock::now();
            bare.FrameCopyEx(count, frame);
            copyEx += Seconds(start);

            start = Clock::now();
            bare.FrameGeometry(count, frame, vertices, indices);
            geometry += Seconds(start);
            ++frame;
        }
        state.SetLabel(driver);
    }
    SDL_DestroyWindow(window);
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["copyex_ms"] = copyEx / n * 1e3;
    state.counters["geometry_ms"] = geometry / n * 1e3;
    state.counters["ratio_copyex"] = ours / copyEx;
    state.counters["ratio_geometry"] = ours / geometry;
}

// Every catalogued sprite rasterized and made into a texture, as a start-up that loaded them all at once
// would do (the game loads them lazily). Headless renderer: its textures are plain copies in memory.
void BM_LoadEverySprite(benchmark::State& state) {
    Resources::SetRoot(FW_ASSETS_DIR);
    const std::vector<std::string> paths = fletchwold::bench::CataloguePaths();
    Engine engine;
    engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    size_t loaded = 0;
    for (auto _ : state) {
        Resources::ClearCache();
        loaded = 0;
        for (const std::string& path : paths) loaded += Resources::LoadSprite(path) != nullptr ? 1 : 0;
    }
    Resources::ClearCache();
    state.counters["sprites"] = static_cast<double>(loaded);
}

BENCHMARK(BM_RotatedBlendedSprites)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadEverySprite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw
