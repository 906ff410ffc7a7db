/*
 * Tests how sprites are found by path under an assets root, and how their textures are put off,
 * made, released and made again. The fixture writes a small root with a catalogue, captures the
 * log and points Resources at it. Catalogued sprites take size and placement from the catalogue
 * and defer their texture, while other pictures are read for their size. The later tests add a
 * RenderSystem on a NullRenderer, a TextureWarmup and the shared TextureCache, then step an Engine
 * until textures go idle and come back, either through the warm-up or through the draw itself.
 */
#include "engine/resources/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/overlay_drawer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/resources/texture_warmup.h"
#include "engine/ui/image.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read at once. Opening it does not create folders, hence the call before.
    std::ofstream(file, std::ios::binary) << text;
}

std::string Svg(int width, int height, const char* fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"" + fill + "\"/></svg>";
}

void WritePng(const fs::path& file, int width, int height) {
    fs::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // A null rectangle fills the whole surface, here with opaque green.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

/// An assets root of a few pictures and a catalogue, made fresh for each test; the log is captured.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ctest runs each test in its own process at the same time, so each gets its own root.
        root_ = fs::path(::testing::TempDir()) /
                ("fw_resources_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id and test name may have left.
        fs::remove_all(root_);
        WriteFile(root_ / "Sprites/Archer/3/head.svg", Svg(64, 68, "#c08040"));
        WriteFile(root_ / "Sprites/UI/frame.svg", Svg(40, 40, "#ffffff"));
        WritePng(root_ / "Sprites/UI/frame.png", 8, 8);  // the SVG wins
        WritePng(root_ / "Sprites/UI/badge.png", 30, 20);
        // As text "10" sorts before "2", so these names tell natural order from plain sorting.
        for (const char* frame : {"10", "2", "1"})
            WritePng(root_ / "Sprites/Spark" / (std::string(frame) + ".png"), 4, 4);
        WriteFile(root_ / "Sprites/Spark/notes.txt", "not a picture");
        // A sprite line holds path, width, height, pivot x and y, pixels per unit and four
        // borders. The last line stops after the width on purpose and must be reported as
        // unreadable, while the comment and the joint line must not.
        WriteFile(root_ / "catalogue.txt",
                  "# comment\n"
                  "sprite Sprites/Archer/3/head 64 68 0.4688 0.1029 100 0 0 0 0\n"
                  "sprite Sprites/UI/frame 40 40 0.5 0.5 200 12 10 12 10\n"
                  "joint Head Body head 0 50 3\n"
                  "sprite Sprites/Broken 64\n");
        // The sink goes in before the root is set, because setting the root reads the catalogue
        // and logs its broken line, which one test looks for.
        Log::SetSink([this](Log::Level, const std::string& message) { log_.push_back(message); });
        Resources::SetRoot(root_.string());
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is taken out first, before anything else
        // can log. The root is pointed elsewhere before its folder is deleted.
        Log::SetSink({});
        Resources::SetRoot(FW_ASSETS_DIR);
        fs::remove_all(root_);
    }

    fs::path root_;
    std::vector<std::string> log_;
};

TEST_F(ResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    // Covers empty paths, absolute ones, "." and ".." as a segment, doubled and trailing slashes,
    // a drive letter, backslashes and control characters. Some of these would stay inside the
    // root, but they are refused all the same.
    const char* refused[] = {"",
                             "/etc/passwd",
                             "../secret",
                             "Sprites/../../x",
                             "Sprites/./head",
                             "Sprites//head",
                             "Sprites/",
                             "C:/x",
                             "Sprites\\head",
                             "a/..",
                             "..",
                             "bad\nname"};
    // Every way in has to agree, so that no loader reaches the disk with a path that IsSafePath
    // turns down.
    for (const char* path : refused) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        EXPECT_EQ(Resources::ResolvePath(path, ".wav"), "") << path;
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
    }
    // The path is fine here and the extension is what climbs out, so the check must cover the two
    // joined together.
    EXPECT_EQ(Resources::ResolvePath("Audios/Effect/arrow", "/../../x"), "");
    EXPECT_EQ(Resources::FontPath("../DejaVuSans"), "");
    EXPECT_TRUE(Resources::LoadSprites("../Sprites").empty());
    // Spaces, and dots inside a name, are allowed. None of these need exist except the first: the
    // check looks at the text alone.
    for (const char* path : {"Sprites/Archer/3/head", "Audios/Effect/arrow", "a", "name with space/x.y"}) {
        EXPECT_TRUE(Resources::IsSafePath(path)) << path;
    }
}

TEST_F(ResourcesTest, ResolvesOtherModulesFilesUnderTheRoot) {
    // The root holds no Audios or Fonts folder, so these calls show that a path is built without
    // asking whether the file is there.
    EXPECT_EQ(Resources::ResolvePath("Audios/Effect/arrow", ".wav"),
              (root_ / "Audios/Effect/arrow.wav").string());
    EXPECT_EQ(Resources::FontPath(), (root_ / "Fonts/DejaVuSans.ttf").string());
    EXPECT_EQ(Resources::FontPath("DejaVuSans-Bold"), (root_ / "Fonts/DejaVuSans-Bold.ttf").string());
}

TEST_F(ResourcesTest, WithoutARendererSpritesCarryTheirCataloguedPlacementOnly) {
    Engine engine;
    SpritePtr head = Resources::LoadSprite("Sprites/Archer/3/head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name, "head");
    // Nothing can make a texture without a RenderSystem, yet the sprite itself is not null and
    // keeps its region and pivot, so layout still works.
    EXPECT_EQ(head->texture, nullptr);
    EXPECT_EQ(head->region, glm::ivec4(0, 0, 64, 68));
    EXPECT_NEAR(head->pivot.x, 0.4688f, 1e-6f);
    EXPECT_NEAR(head->pivot.y, 0.1029f, 1e-6f);
    EXPECT_EQ(Resources::LoadSprite("Sprites/Archer/3/head"), head);  // cached

    // Not catalogued: read for its size, centred, 100 px a unit.
    SpritePtr badge = Resources::LoadSprite("Sprites/UI/badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->region, glm::ivec4(0, 0, 30, 20));
    EXPECT_EQ(badge->pivot, glm::vec2(0.5f));
    EXPECT_EQ(badge->pixelsPerUnit, 100.0f);
}

TEST_F(ResourcesTest, WithARendererSpritesGetTexturesMadeOnIt) {
    Engine engine;
    auto* system = engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    SpritePtr frame = Resources::LoadSprite("Sprites/UI/frame");
    ASSERT_NE(frame, nullptr);
    // This comparison makes the deferred texture on the renderer, and the lines below then look at
    // its size.
    ASSERT_NE(frame->texture, nullptr);
    EXPECT_EQ(frame->texture->width(), 40);  // the SVG, not the 8 px PNG
    EXPECT_EQ(frame->region, glm::ivec4(0, 0, 40, 40));
    EXPECT_EQ(frame->pixelsPerUnit, 200.0f);
    EXPECT_EQ(frame->border, glm::vec4(12, 10, 12, 10));
    EXPECT_TRUE(frame->sliced());
    EXPECT_EQ(Resources::LoadSprite("Sprites/UI/frame"), frame);
    (void)system;
}

TEST_F(ResourcesTest, CataloguedPicturesWaitForTheirFirstUseOrTheWarmUp) {
    Engine engine;
    engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    engine.AddSystem(std::make_unique<TextureWarmup>());
    SpritePtr frame = Resources::LoadSprite("Sprites/UI/frame");
    SpritePtr head = Resources::LoadSprite("Sprites/Archer/3/head");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(head, nullptr);
    // Must come before the width is read, since reading it through the texture runs the maker.
    EXPECT_TRUE(frame->texture.pending()) << "loading a catalogued picture rasterizes nothing yet";
    EXPECT_EQ(frame->region, glm::ivec4(0, 0, 40, 40)) << "its size comes from the catalogue";
    EXPECT_EQ(frame->texture->width(), 40) << "drawing it makes the texture";
    EXPECT_TRUE(head->texture.pending());
    // Read on a worker; made a texture at the end of a frame after the worker is done.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The worker needs real time and not a number of frames, so each round steps one frame and
    // sleeps briefly. The limit of ten seconds turns a stuck worker into a failure instead of a
    // hang.
    while (head->texture.pending() && std::chrono::steady_clock::now() < giveUp) {
        engine.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Checked before the comparison with nullptr, which would make the texture itself and hide a
    // warm-up that did nothing.
    EXPECT_FALSE(head->texture.pending()) << "the warm-up makes the rest";
    ASSERT_NE(head->texture, nullptr);
    EXPECT_EQ(head->texture->width(), head->region.z);
}

/// Draws one sprite over the screen's top-left corner while it is added.
class SpriteOverlay : public OverlayDrawer {
  public:
    explicit SpriteOverlay(SpritePtr sprite) : sprite_(std::move(sprite)) {}
    void DrawOverlay(Renderer& renderer) override {
        const glm::vec2 size = sprite_->pixelSize();
        // Turns local y up into screen y down: for a height of 68, local y 0 lands on 68 and local
        // y 68 on 0, so the picture stands upright with its top at the screen's edge.
        const glm::mat3 flipY(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, size.y, 1));
        SpriteDrawing::Draw(renderer, sprite_.get(), {0, 0, size.x, size.y}, flipY, {});
    }

  private:
    SpritePtr sprite_;
};

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives an empty string, and two of those would compare equal, so
    // the callers first assert that each screenshot was taken.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ResourcesTest, ATextureReleasedForRoomComesBackThroughTheWarmUpAndDrawsTheSame) {
    const TextureCache::Settings saved = TextureCache::Shared().settings();
    // With no budget for idle textures, one second without a draw is all it takes to be released.
    TextureCache::Shared().Configure({.idleBudgetBytes = 0, .idleSeconds = 1.0});
    Engine engine;
    auto* system = engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    engine.AddSystem(std::make_unique<TextureWarmup>());
    const SpritePtr head = Resources::LoadSprite("Sprites/Archer/3/head");
    ASSERT_NE(head, nullptr);
    auto overlay = std::make_unique<SpriteOverlay>(head);
    RenderSystem::AddOverlay(overlay.get());
    // Taking the screenshot draws the overlay, which makes the deferred texture for the first time
    // and gives the picture to compare with.
    ASSERT_TRUE(system->TakeScreenshot((root_ / "before.png").string()));
    engine.StepFrames(30);
    EXPECT_FALSE(head->texture.pending()) << "drawn half a second ago";

    // Nothing draws the sprite from here on, so its age starts to grow. The 90 frames make a
    // second and a half.
    RenderSystem::RemoveOverlay(overlay.get());
    engine.StepFrames(90);
    ASSERT_TRUE(head->texture.pending()) << "not drawn for a second and a half, beyond a budget of none";
    engine.StepFrames(30);
    EXPECT_TRUE(head->texture.pending()) << "the warm-up leaves it until it is asked for";

    // Its screen is built again: the worker reads it and a frame uploads it, before any draw.
    EXPECT_EQ(Resources::LoadSprite("Sprites/Archer/3/head"), head);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Asking for the cached sprite again has queued its texture, and since no overlay draws it
    // now, only the warm-up can end this wait.
    while (head->texture.pending() && std::chrono::steady_clock::now() < giveUp) {
        engine.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Comes before the next screenshot, whose draw would make a missing texture and hide a failed
    // warm-up.
    EXPECT_FALSE(head->texture.pending());
    RenderSystem::AddOverlay(overlay.get());
    ASSERT_TRUE(system->TakeScreenshot((root_ / "after.png").string()));
    // Equal bytes show that the remade texture draws the same pixels as the first one.
    EXPECT_EQ(FileBytes(root_ / "after.png"), FileBytes(root_ / "before.png"));
    TextureCache::Shared().Configure(saved);
}

TEST_F(ResourcesTest, AnObjectEnabledAfterItsPicturesWereReleasedHasThemMadeBeforeTheFramesDraw) {
    const TextureCache::Settings saved = TextureCache::Shared().settings();
    TextureCache::Shared().Configure({.idleBudgetBytes = 0, .idleSeconds = 1.0});
    struct Case {
        const char* what;
        bool drawnInAFrame;
        // How many textures the draw has to make itself because the warm-up had no chance to.
        int remadeOnTheDraw;
    };
    const std::vector<Case> cases = {
        {"shown again, then drawn in the next frame", true, 0},
        {"shown again and drawn before any frame runs: the draw makes it, and counts it", false, 1},
    };
    for (const Case& c : cases) {
        // Each case has its own engine and renderer, so textures and their draws do not carry over
        // from the case before.
        Engine engine;
        auto* system = engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
        engine.AddSystem(std::make_unique<TextureWarmup>());
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
        // A dialog built with its scene, shown once, then closed; and a world sprite whose picture leaves
        // the screen, then comes back (set again, as a flip-book sets its frame).
        GameObject* dialog = GameObject::Create("Dialog");
        const SpritePtr head = Resources::LoadSprite("Sprites/Archer/3/head");
        const SpritePtr frame = Resources::LoadSprite("Sprites/UI/frame");
        GameObject::Create("Frame", dialog->transform())->AddComponent<Image>()->SetSprite(frame);
        auto* sprite = GameObject::Create("Head")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(head);
        ASSERT_TRUE(system->TakeScreenshot((root_ / "shown.png").string()));
        // The screenshot has made the head's texture through its SpriteRenderer, but an Image
        // without a canvas is not drawn, so its texture is made by hand here. Otherwise it would
        // still be pending from loading, and its release would prove nothing.
        frame->texture.get();  // no canvas here: as its draw would
        // The two pictures leave the screen in different ways, one by a disabled parent and one by
        // a sprite set to null, to cover both ways back.
        dialog->SetActive(false);
        sprite->SetSprite(nullptr);
        // 120 frames are two seconds, double the age limit, so both textures are released.
        engine.StepFrames(120);
        ASSERT_TRUE(head->texture.pending() && frame->texture.pending()) << c.what << ": released, closed";
        engine.StepFrames(30);
        ASSERT_TRUE(head->texture.pending()) << c.what << ": nothing brings back pictures not shown";
        // Empties the count, so that the reading further down holds only what this reopening
        // caused.
        TextureCache::Shared().TakeRemadeOnDraw();

        // Enabling the dialog and setting the sprite are what ask for the released textures. No
        // other call in this test does so.
        dialog->SetActive(true);
        sprite->SetSprite(head);
        const std::string opened = (root_ / "opened.png").string();
        if (c.drawnInAFrame) {
            // A requested screenshot is written by the next frame, so the warm-up has its turn
            // before the draw. TakeScreenshot in the other branch draws at once, without a frame.
            system->renderer().RequestScreenshot(opened);
            engine.StepFrames(1);
            ASSERT_TRUE(system->renderer().screenshotDone());
        } else {
            ASSERT_TRUE(system->TakeScreenshot(opened));
        }
        // Without a frame the count is 1 and not 2: the draw makes the head, while the dialog's
        // frame is not drawn for want of a canvas and stays pending, as the next line checks.
        EXPECT_EQ(TextureCache::Shared().TakeRemadeOnDraw().count, c.remadeOnTheDraw) << c.what;
        EXPECT_EQ(frame->texture.pending(), !c.drawnInAFrame) << c.what;
        EXPECT_EQ(FileBytes(opened), FileBytes(root_ / "shown.png")) << c.what;
        // The next case brings a new renderer and has to load its sprites afresh, with textures
        // still to be made.
        Resources::ClearCache();
    }
    TextureCache::Shared().Configure(saved);
}

TEST_F(ResourcesTest, ATextureDeferredPastItsRendererIsNeverMadeOnAnother) {
    // Declared outside the block so that the sprite outlives the engine and renderer it was loaded
    // with, its texture still unmade.
    SpritePtr frame;
    {
        Engine engine;
        engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
        frame = Resources::LoadSprite("Sprites/UI/frame");
    }
    Engine engine;
    engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    // This is the texture's first use, and another renderer is running by now. It must come out as
    // null and not be made on a renderer it was never meant for.
    EXPECT_EQ(frame->texture, nullptr);
}

TEST_F(ResourcesTest, ANewRendererGetsFreshTextures) {
    // Holding on to the first sprite also keeps its address taken, so the comparison of the two
    // pointers below cannot be fooled by reused memory.
    SpritePtr first;
    {
        Engine engine;
        engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
        first = Resources::LoadSprite("Sprites/UI/badge");
    }
    Engine engine;
    engine.AddSystem(std::make_unique<RenderSystem>(NullRenderer::Create()));
    SpritePtr second = Resources::LoadSprite("Sprites/UI/badge");
    ASSERT_NE(second, nullptr);
    // The cache must not hand out the sprite whose texture belongs to the renderer that is gone.
    EXPECT_NE(second, first);
    EXPECT_NE(second->texture, nullptr);
}

TEST_F(ResourcesTest, AMissingSpriteIsNullAndLoggedOnce) {
    ASSERT_EQ(log_.size(), 1u);  // setting the root reported the catalogue's broken line
    EXPECT_NE(log_[0].find("1 unreadable"), std::string::npos);
    // Drops the catalogue message, so the count below covers only the failed lookups.
    log_.clear();
    EXPECT_FALSE(Resources::Exists("Sprites/Nothing"));
    EXPECT_EQ(Resources::LoadSprite("Sprites/Nothing"), nullptr);
    // The second failure adds no message, and neither does Exists: a sprite missing in every frame
    // would otherwise flood the log.
    EXPECT_EQ(Resources::LoadSprite("Sprites/Nothing"), nullptr);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find("Sprites/Nothing"), std::string::npos);
    EXPECT_TRUE(Resources::Exists("Sprites/UI/badge"));
}

TEST_F(ResourcesTest, FolderLoadsPicturesInNaturalOrder) {
    // The folder also holds notes.txt, which is passed over, so three sprites come back from four
    // files.
    const std::vector<SpritePtr> frames = Resources::LoadSprites("Sprites/Spark");
    std::vector<std::string> names;
    for (const SpritePtr& s : frames) names.push_back(s->name);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "10"}));
    // A folder that does not exist gives an empty list, so callers can loop over the result
    // without a check.
    EXPECT_TRUE(Resources::LoadSprites("Sprites/None").empty());
}

}  // namespace
}  // namespace fw
