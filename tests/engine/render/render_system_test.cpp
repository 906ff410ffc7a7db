/*
 * Tests drawing in two ways. The order tests use a renderer that draws nothing: drawables,
 * overlays and the end of the frame add their names to one shared list, which is then compared
 * with the expected sequence. The screenshot tests build a small scene of coloured squares, save
 * it as a PNG through the headless or the window renderer, and read single pixels back at places
 * the main camera computes. Those checks need the engine still alive and the screen at the size
 * the picture was taken with.
 */
#include "engine/render/render_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/overlay_drawer.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"

namespace fw {
namespace {

// The order of entries is the result under test. It outlives each engine, so SetUp empties it
// before a test starts.
std::vector<std::string> g_drawn;

/// A renderer that draws every frame and keeps nothing but the frame's clear colour.
class CountingRenderer : public Renderer {
  public:
    // No texture is needed, since the drawables used with this renderer just write their names
    // down.
    std::shared_ptr<Texture> CreateTexture(SDL_Surface*) override { return nullptr; }
    glm::ivec2 outputSize() const override { return {Screen::width(), Screen::height()}; }
    bool drawing() const override { return true; }
    void BeginFrame(const Color& clear) override { cleared = clear; }
    void DrawTriangles(const Texture*, const Vertex*, int, const int*, int) override {}
    void SetClip(const std::optional<glm::ivec4>&) override {}
    // The entry shows that a frame was finished, and anything listed after it would have been
    // drawn too late.
    void EndFrame() override { g_drawn.push_back("end"); }
    void RequestScreenshot(const std::string&) override {}
    bool screenshotDone() const override { return false; }
    Color cleared;
};

class NamedDrawable : public WorldDrawable {
  public:
    explicit NamedDrawable(std::string name) : name_(std::move(name)) {}
    void Draw(Renderer&, const glm::mat3&) override { g_drawn.push_back(name_); }

  private:
    std::string name_;
};

// Tests create these on the stack and register them by address, so the render system does not own
// them.
class NamedOverlay : public OverlayDrawer {
  public:
    NamedOverlay(std::string name, int order) : name_(std::move(name)), order_(order) {}
    int overlayOrder() const override { return order_; }
    void DrawOverlay(Renderer&) override { g_drawn.push_back(name_); }

  private:
    std::string name_;
    int order_;
};

// Objects are enabled as they are created, so the order of calls to this helper decides between
// drawables with equal layer and order.
NamedDrawable* AddDrawable(const std::string& name, const char* layer, int order) {
    auto* drawable = GameObject::Create(name)->AddComponent<NamedDrawable>(name);
    drawable->SetSortingLayerName(layer);
    drawable->SetSortingOrder(order);
    return drawable;
}

// The tag makes it the main camera, and z = -10 puts it in front of the objects, which lie at z =
// 0.
Camera* AddMainCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform()->SetPosition({0, 0, -10});
    return object->AddComponent<Camera>();
}

class RenderOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_drawn.clear();
        auto renderer = std::make_unique<CountingRenderer>();
        // The pointer is taken before ownership moves to the render system. It stays good while
        // the engine, which holds that system, is alive.
        counting = renderer.get();
        engine.AddSystem(std::make_unique<RenderSystem>(std::move(renderer)));
    }
    Engine engine;
    CountingRenderer* counting = nullptr;
};

// The layer outweighs the order: background comes first despite its 100 and effect last despite
// its -5. A layer name that is not in the list counts as Default, so order 1 falls between the 0s
// and the 2. Overlays go by their own order, so screen (0) precedes dialogs (10) though it was
// added later.
TEST_F(RenderOrderTest, WorldDrawsByLayerThenOrderThenEnablingAndOverlaysLast) {
    Camera* camera = AddMainCamera();
    camera->SetBackgroundColor(Color::FromBytes(10, 20, 30));
    AddDrawable("effect", "Effect", -5);
    AddDrawable("default 2", "Default", 2);
    AddDrawable("background", "Background", 100);
    AddDrawable("default 0 first", "Default", 0);
    AddDrawable("unknown layer", "NoSuchLayer", 1);
    AddDrawable("default 0 second", "Default", 0);
    NamedOverlay dialogs("dialogs", 10), screen("screen", 0);
    RenderSystem::AddOverlay(&dialogs);
    RenderSystem::AddOverlay(&screen);
    RenderSystem::AddOverlay(&screen);  // once only

    engine.StepFrames(1);
    const std::vector<std::string> expected = {"background",    "default 0 first", "default 0 second",
                                               "unknown layer", "default 2",       "effect",
                                               "screen",        "dialogs",         "end"};
    EXPECT_EQ(g_drawn, expected);
    EXPECT_EQ(counting->cleared, camera->backgroundColor());
}

TEST_F(RenderOrderTest, HiddenDestroyedAndRemovedThingsAreNotDrawn) {
    AddMainCamera();
    AddDrawable("shown", "Default", 0);
    AddDrawable("disabled", "Default", 0)->SetEnabled(false);
    AddDrawable("inactive", "Default", 0)->gameObject()->SetActive(false);
    NamedDrawable* doomed = AddDrawable("destroyed", "Default", 0);
    {
        // The overlay goes out of scope while still registered. Its destruction has to take it off
        // the list, or the next frame would call through a dangling pointer.
        NamedOverlay gone("gone", 0);
        RenderSystem::AddOverlay(&gone);
    }
    NamedOverlay removed("removed", 0);
    RenderSystem::AddOverlay(&removed);
    RenderSystem::RemoveOverlay(&removed);
    engine.StepFrames(1);
    g_drawn.clear();

    Destroy(doomed->gameObject());  // still in memory until the frame ends, but no longer drawn
    // Render is called directly because stepping a frame would also finish the destruction, and
    // the state in between would not be tested.
    RenderSystem::Current()->Render();
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"shown", "end"}));
}

// With no camera there is no view to place world objects in, so they are skipped, while overlays
// need none. The clear colour falls back to black.
TEST_F(RenderOrderTest, WithoutACameraOnlyOverlaysDraw) {
    AddDrawable("world", "Default", 0);
    NamedOverlay ui("ui", 0);
    RenderSystem::AddOverlay(&ui);
    engine.StepFrames(1);
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"ui", "end"}));
    EXPECT_EQ(counting->cleared, Color::Black());
}

// The drawables choose their layers before the list is replaced, so a position in the old list
// must not be kept for sorting.
TEST_F(RenderOrderTest, ReplacedLayerListReordersDrawables) {
    AddMainCamera();
    AddDrawable("front", "Foreground", 0);
    AddDrawable("back", "Background", 0);
    const std::vector<std::string> standard = SortingLayers::names();
    SortingLayers::SetNames({"Foreground", "Default", "Background"});
    engine.StepFrames(1);
    // The list is shared by later tests, so the standard names go back as soon as the frame has
    // been drawn.
    SortingLayers::SetNames(standard);
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"front", "back", "end"}));
}

/// Reads pixels of a PNG back.
class Png {
  public:
    // The conversion to RGBA32 fixes the bytes in memory as R, G, B, A whatever format the file
    // had, and At relies on that. If loading fails the surface stays null, so loaded() has to be
    // checked before size() or At().
    explicit Png(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Png() { SDL_FreeSurface(surface_); }
    bool loaded() const { return surface_ != nullptr; }
    glm::ivec2 size() const { return {surface_->w, surface_->h}; }
    /// R, G, B, A of the pixel.
    glm::ivec4 At(int x, int y) const {
        // A row takes pitch bytes, which can be more than width * 4, so the row offset must use
        // pitch.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Fractions are cut off, which gives the pixel that contains the point.
    glm::ivec4 At(const glm::vec3& screen) const {
        return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

/// A one-unit square sprite of one colour (64 px at 64 px a unit), made on the renderer.
SpritePtr SolidSprite(Renderer& renderer, const Color& color) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, static_cast<Uint8>(color.r * 255),
                             static_cast<Uint8>(color.g * 255), static_cast<Uint8>(color.b * 255), 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = renderer.CreateTexture(surface);
    // The caller keeps ownership of the surface and frees it here, so the texture must not depend
    // on it after CreateTexture returns.
    SDL_FreeSurface(surface);
    // The region is the whole 64 pixel surface, and at 64 pixels a unit the sprite is 1 unit wide
    // and high.
    sprite->region = {0, 0, 64, 64};
    sprite->pixelsPerUnit = 64;
    return sprite;
}

SpriteRenderer* AddSprite(Renderer& renderer, const Color& color, const glm::vec3& position, int order) {
    GameObject* object = GameObject::Create("Square");
    object->transform()->SetPosition(position);
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SolidSprite(renderer, color));
    sprite->SetSortingOrder(order);
    return sprite;
}

std::string TempPng(const char* name) { return ::testing::TempDir() + name; }

// These match the colours given in BuildScene at full alpha, and pixels are compared with them
// exactly.
const glm::ivec4 kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255),
    kBackground(10, 20, 30, 255);

/// Two squares, left red and right blue, with a green one half over the red one, drawn above it by its
/// order though created first.
void BuildScene(Renderer& renderer) {
    // Red covers x -3.5 to -2.5 and green -3 to -2, so they share -3 to -2.5. Blue sits at y = 1,
    // off the centre line, so a picture drawn upside down would not pass.
    AddMainCamera()->SetBackgroundColor(Color::FromBytes(10, 20, 30));
    AddSprite(renderer, Color{0, 1, 0, 1}, {-2.5f, 0, 0}, 1);
    AddSprite(renderer, Color{1, 0, 0, 1}, {-3, 0, 0}, 0);
    AddSprite(renderer, Color{0, 0, 1, 1}, {3, 1, 0}, 0);
}

// Expects a scene from BuildScene to be alive and the screen to be 1280 x 720 again, since the
// camera turns world points into pixels with the current screen size. A failed ASSERT leaves this
// helper but not the test that called it.
void ExpectSceneInPng(const std::string& path) {
    Png png(path);
    ASSERT_TRUE(png.loaded()) << path;
    ASSERT_EQ(png.size(), glm::ivec2(1280, 720));
    Camera* camera = Camera::main();
    // At x = -3.3 there is red alone. At -2.7 red and green overlap, and green must win by its
    // order of 1 although it was created before red.
    EXPECT_EQ(png.At(camera->WorldToScreenPoint({-3.3f, 0, 0})), kRed);
    EXPECT_EQ(png.At(camera->WorldToScreenPoint({-2.7f, 0, 0})), kGreen);
    EXPECT_EQ(png.At(camera->WorldToScreenPoint({3, 1, 0})), kBlue);
    EXPECT_EQ(png.At(camera->WorldToScreenPoint({3, 0.3f, 0})), kBackground);  // below the blue square
    EXPECT_EQ(png.At(10, 10), kBackground);
}

// Holds no engine, because each test needs one with a renderer of its own kind. The screen size is
// put back since one test changes it.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::SetSize(1280, 720); }
    void TearDown() override { Screen::SetSize(1280, 720); }
};

TEST_F(ScreenshotTest, HeadlessFramesAreSkippedButAScreenshotShowsTheScene) {
    Engine engine;
    auto* system = engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    Renderer& renderer = system->renderer();
    BuildScene(renderer);
    EXPECT_FALSE(renderer.drawing());

    const std::string path = TempPng("null_screenshot.png");
    // A picture left by an earlier run could otherwise pass for the new one.
    std::remove(path.c_str());
    // The request switches drawing on for the headless renderer. The next frame is then really
    // drawn and saved, after which drawing goes off again.
    renderer.RequestScreenshot(path);
    EXPECT_TRUE(renderer.drawing());
    engine.StepFrames(1);
    EXPECT_TRUE(renderer.screenshotDone());
    EXPECT_FALSE(renderer.drawing());
    ExpectSceneInPng(path);
}

TEST_F(ScreenshotTest, HeadlessScreenshotFollowsTheScreenSizeAndReportsFailure) {
    Engine engine;
    auto* system = engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    BuildScene(system->renderer());
    const std::string small = TempPng("null_small.png");
    // The size changes after the renderer was created, so the picture must take its size from the
    // screen at the time of the shot. TakeScreenshot draws by itself here, with no frame stepped
    // by the test.
    Screen::SetSize(320, 200);
    ASSERT_TRUE(system->TakeScreenshot(small));
    EXPECT_EQ(Png(small).size(), glm::ivec2(320, 200));

    Screen::SetSize(1280, 720);
    EXPECT_TRUE(system->TakeScreenshot(TempPng("null_full.png")));
    ExpectSceneInPng(TempPng("null_full.png"));
    EXPECT_FALSE(system->TakeScreenshot("/no/such/folder/shot.png"));
}

// Skipped where SDL has no video to offer, since a window renderer cannot be made there. The
// window stays hidden.
TEST_F(ScreenshotTest, WindowRendererScreenshotShowsTheScene) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner block destroys the engine, and the renderer it holds, before the window that
        // the renderer draws to. The window must in turn go before the video subsystem is shut
        // down.
        Engine engine;
        std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Create(window);
        ASSERT_NE(renderer, nullptr);
        // Asked before the move below, which leaves this pointer null; from then on the renderer
        // is reached through the system.
        EXPECT_FALSE(renderer->driverName().empty());
        auto* system = engine.AddSystem(std::make_unique<RenderSystem>(std::move(renderer)));
        BuildScene(system->renderer());
        const std::string path = TempPng("window_screenshot.png");
        ASSERT_TRUE(system->TakeScreenshot(path));
        ExpectSceneInPng(path);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace fw
