#include "engine/ui/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/object/inspect_writer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_mesh.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_surface.h"

namespace fw {

namespace {
// Glyphs beyond this pixel size would only cost memory: a label that large is a zoomed-in camera.
constexpr int kMaxPixelSize = 256;
}  // namespace

/// The rendered picture and the key it was made for.
struct TextMesh::Cache {
    std::string text;
    bool bold = false;
    int pixelSize = 0;
    int outlinePixels = 0;
    uint64_t serial = 0;  // the render system the texture was made on
    bool made = false;
    std::shared_ptr<Texture> texture;
    glm::vec2 picture{0.0f};  // pixels
};

TextMesh::TextMesh() : cache_(std::make_unique<Cache>()) {}
TextMesh::~TextMesh() = default;

void TextMesh::Refresh(Renderer& renderer, int pixelSize) {
    Cache& c = *cache_;
    const int outlinePixels = static_cast<int>(std::lround(outline_ * static_cast<float>(pixelSize)));
    const RenderSystem* system = RenderSystem::Current();
    const uint64_t serial = system ? system->serial() : 0;
    if (c.made && c.text == text_ && c.bold == bold_ && c.pixelSize == pixelSize &&
        c.outlinePixels == outlinePixels && c.serial == serial) {
        return;
    }
    c = Cache{text_, bold_, pixelSize, outlinePixels, serial, true, nullptr, glm::vec2(0.0f)};
    std::vector<TextRun> runs = RichText::Parse(text_);
    for (TextRun& run : runs) run.bold = run.bold || bold_;
    const TextLayout layout = TextLayout::Build(runs, pixelSize, 1.0f, 0.0f);
    const SurfacePtr surface = RenderTextSurface(layout, outlinePixels);
    if (!surface) return;
    c.texture = renderer.CreateTexture(surface.get());
    c.picture = glm::vec2(static_cast<float>(surface->w), static_cast<float>(surface->h));
}

void TextMesh::Draw(Renderer& renderer, const glm::mat3& worldToScreen) {
    if (text_.empty() || color_.a <= 0.0f) return;
    // Screen pixels per world unit along x; the camera keeps pixels square.
    const float pixelsPerUnit = glm::length(glm::vec2(worldToScreen[0]));
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(characterSize_ * pixelsPerUnit)), 1, kMaxPixelSize);
    Refresh(renderer, pixelSize);
    const Cache& c = *cache_;
    if (c.texture == nullptr) return;

    // The picture centred on the object, in local units at scale 1.
    const glm::vec2 half = c.picture * (characterSize_ / static_cast<float>(pixelSize)) * 0.5f;
    const glm::mat3 toScreen = worldToScreen * LocalToWorld2D();
    auto vertex = [&](glm::vec2 local, glm::vec2 uv) {
        return Vertex{glm::vec2(toScreen * glm::vec3(local, 1.0f)), color_, uv};
    };
    static TriangleMesh mesh;  // main thread only; reused to draw without allocating
    mesh.Clear();
    mesh.AddQuad(vertex({-half.x, -half.y}, {0, 1}), vertex({half.x, -half.y}, {1, 1}),
                 vertex({half.x, half.y}, {1, 0}), vertex({-half.x, half.y}, {0, 0}));
    mesh.Draw(renderer, c.texture.get());
}

void TextMesh::Inspect(InspectWriter& writer) const {
    writer.Field("text", text_);
    writer.Field("characterSize", characterSize_);
    writer.Field("alpha", color_.a);
    WorldDrawable::Inspect(writer);
}

}  // namespace fw
