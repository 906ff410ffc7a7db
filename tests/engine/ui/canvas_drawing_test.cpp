/*
 * Puts a recording renderer behind the render system and inspects the draw calls that a masked,
 * half-transparent panel and its label produce. The canvas sends clip rectangles and triangles,
 * the recorder pairs each draw with the clip in force, and the test reads the last frame's list.
 * The count of textures made runs on across frames and so shows whether the label's picture is
 * reused.
 */
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

// Carries only a size; the pixels of the surface are not kept.
class RecordedTexture : public Texture {
  public:
    RecordedTexture(int w, int h) : Texture(w, h) {}
};

/// Keeps what the canvas asks of a renderer.
class RecordingRenderer : public Renderer {
  public:
    // The vertices are copied because the caller's array is only borrowed for the call. The
    // texture pointer is not owned and serves to tell textured draws from flat ones.
    struct Draw {
        const Texture* texture;
        std::vector<Vertex> vertices;
        std::optional<glm::ivec4> clip;
    };
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) override {
        ++texturesMade;
        return std::make_shared<RecordedTexture>(surface->w, surface->h);
    }
    glm::ivec2 outputSize() const override { return {Screen::width(), Screen::height()}; }
    bool drawing() const override { return true; }
    // Clearing here leaves only the latest frame in the list, however many frames are stepped.
    void BeginFrame(const Color&) override { draws->clear(); }
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int count, const int*, int) override {
        draws->push_back({texture, std::vector<Vertex>(vertices, vertices + count), clip});
    }
    void SetClip(const std::optional<glm::ivec4>& rect) override { clip = rect; }
    void EndFrame() override {}
    void RequestScreenshot(const std::string&) override {}
    bool screenshotDone() const override { return false; }

    // Points at the test's own list and must be set before the first frame, since BeginFrame
    // dereferences it.
    std::vector<Draw>* draws = nullptr;
    std::optional<glm::ivec4> clip;
    int texturesMade = 0;
};

TEST_F(UiFixture, CanvasDrawsInHierarchyOrderWithGroupAlphaMasksAndCachedLabels) {
    Resources::SetRoot(FW_ASSETS_DIR);
    std::vector<RecordingRenderer::Draw> draws;
    auto owned = std::make_unique<RecordingRenderer>();
    // Ownership moves to the render system below; this pointer stays usable for as long as the
    // system keeps the renderer.
    RecordingRenderer* renderer = owned.get();
    renderer->draws = &draws;
    engine.AddSystem(std::make_unique<RenderSystem>(std::move(owned)));

    Image* panel = AddImage("Panel", {360, 640}, {400, 400});
    panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    panel->gameObject()->AddComponent<RectMask2D>();
    GameObject* label = UI::CreateObject("Label", panel->transform());
    UI::RectOf(label)->SetSizeDelta({300, 60});
    Text* text = label->AddComponent<Text>();
    text->SetText("Tower HP: <color=#FFD56E>80</color>");
    engine.StepFrames(2);

    ASSERT_EQ(draws.size(), 2u) << "the panel, then its label";
    EXPECT_EQ(draws[0].texture, nullptr) << "an image without a sprite is a flat rectangle";
    EXPECT_FALSE(draws[0].clip) << "a mask clips what is below it, not itself";
    EXPECT_NEAR(draws[0].vertices[0].color.a, 0.5f, 1e-6f);
    ASSERT_NE(draws[1].texture, nullptr);
    ASSERT_TRUE(draws[1].clip);
    // The panel is 400 wide and high around (360, 640), so its corner lies at (360 - 200, 640 -
    // 200).
    EXPECT_EQ(*draws[1].clip, glm::ivec4(160, 440, 400, 400));
    ASSERT_EQ(draws[1].vertices.size(), 8u) << "two styled stretches, one quad each";
    EXPECT_NEAR(draws[1].vertices[0].color.a, 0.5f, 1e-6f);
    // Vertex 4 is the first corner of the second quad; red FF becomes 1.0.
    EXPECT_EQ(draws[1].vertices[4].color.r, 1.0f) << "the tagged stretch keeps its own colour in the picture";
    EXPECT_EQ(renderer->texturesMade, 1) << "the label is rendered once while it does not change";

    text->SetText("Tower HP: <color=#FFD56E>90</color>");
    engine.StepFrames(1);
    EXPECT_EQ(renderer->texturesMade, 2);
}

}  // namespace
}  // namespace fw
