/*
 * Lays out a label, renders it to one texture and draws a quad for each styled segment. Refresh
 * redoes the layout when an input differs from the cached key and drops the old texture; Draw then
 * makes a new one when needed, and BuildMesh places it in the rectangle. BuildMesh reads the cache
 * as it stands, so Refresh has to run first. Colour and alignment are not in the key because they
 * only matter when the mesh is built.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/triangle_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_surface.h"

namespace fw {

/// What the label looks like now, and the key it was made for.
struct Text::Cache {
    std::string text;
    // SetFontSize stores at least 1, so this 0 makes the first Refresh see a difference.
    int fontSize = 0;
    bool bold = false;
    bool richText = true;
    bool wrap = true;
    bool bestFit = false;
    int bestFitMin = 0, bestFitMax = 0;
    float lineSpacing = 1.0f;
    glm::vec2 rectSize{-1.0f};
    float pixelsPerUnit = 0.0f;

    TextLayout layout;
    int resolvedSize = 0;
    std::shared_ptr<Texture> texture;
    uint64_t textureSerial = 0;  // the render system it was made on
    // Kept apart from the pointer: a null texture can be the finished result, and is then not
    // tried again on each draw.
    bool textureMade = false;
};

namespace {

// Half a pixel of slack keeps rounding between units and pixels from rejecting a text that just
// fits.
bool Fits(const TextLayout& layout, const glm::vec2& rectPixels) {
    return layout.width() <= rectPixels.x + 0.5f && layout.height() <= rectPixels.y + 0.5f;
}

}  // namespace

Text::Text() : cache_(std::make_unique<Cache>()) {}
// Defined here because deleting the cache needs the complete Cache type.
Text::~Text() = default;

float Text::PixelsPerUnit() const {
    // The outermost canvas sets the scale.
    float scale = 1.0f;
    // Each canvas met on the way up replaces the scale of the one below it; with no canvas it
    // stays 1.
    for (const GameObject* o = gameObject(); o != nullptr; o = o->parentObject()) {
        if (const Canvas* canvas = o->GetComponent<Canvas>()) scale = canvas->scaleFactor();
    }
    return scale;
}

// The public fields can change without a setter call, so the inputs are compared with the key
// instead of relying on a dirty flag. A new input that affects the layout must be added to Cache,
// to the comparison and to the copies below, or its changes won't show.
void Text::Refresh() const {
    Cache& c = *cache_;
    const RectTransform* rt = rectTransform();
    const glm::vec2 rectSize = rt ? rt->rect().size() : glm::vec2(0.0f);
    const float ppu = PixelsPerUnit();
    if (c.text == text_ && c.fontSize == fontSize_ && c.bold == bold_ && c.richText == richText &&
        c.wrap == wrap && c.bestFit == bestFit && c.bestFitMin == bestFitMinSize &&
        c.bestFitMax == bestFitMaxSize && c.lineSpacing == lineSpacing && c.rectSize == rectSize &&
        c.pixelsPerUnit == ppu) {
        return;
    }
    c.text = text_;
    c.fontSize = fontSize_;
    c.bold = bold_;
    c.richText = richText;
    c.wrap = wrap;
    c.bestFit = bestFit;
    c.bestFitMin = bestFitMinSize;
    c.bestFitMax = bestFitMaxSize;
    c.lineSpacing = lineSpacing;
    c.rectSize = rectSize;
    c.pixelsPerUnit = ppu;

    std::vector<TextRun> runs;
    if (richText) {
        runs = RichText::Parse(text_);
    } else {
        runs.push_back(TextRun{});
        runs.back().text = text_;
    }
    // The label's bold adds to the tags; a run can't switch it off.
    for (TextRun& run : runs) run.bold = run.bold || bold_;
    const glm::vec2 rectPixels = rectSize * ppu;
    // The layout takes 0 as no wrapping, so a wrapping label in a collapsed rectangle asks for 1
    // pixel instead.
    const float maxWidth = wrap ? std::max(rectPixels.x, 1.0f) : 0.0f;
    auto layoutAt = [&](int size) {
        return TextLayout::Build(runs, std::max(1, static_cast<int>(std::lround(size * ppu))), ppu, maxWidth,
                                 lineSpacing);
    };
    c.resolvedSize = fontSize_;
    // The search replaces fontSize_ entirely. Runs with a size of their own keep it at each size
    // tried, as only the base size varies.
    if (bestFit) {
        // The largest size that fits, by bisection (fitting only gets easier as the size shrinks).
        int low = std::max(1, std::min(bestFitMinSize, bestFitMaxSize)), high = std::max(bestFitMaxSize, low);
        while (low < high) {
            // Rounds up so the range always shrinks: for 10 and 11 it tries 11, where rounding
            // down would try 10 and, if that fits, loop forever.
            const int mid = (low + high + 1) / 2;
            if (Fits(layoutAt(mid), rectPixels))
                low = mid;
            else
                high = mid - 1;
        }
        // If no size fits, this is the lower limit and the text overflows.
        c.resolvedSize = low;
    }
    c.layout = layoutAt(c.resolvedSize);
    // The texture waits for Draw, which has the renderer, so size queries work without one.
    c.texture.reset();
    c.textureMade = false;
}

int Text::resolvedFontSize() const {
    Refresh();
    return cache_->resolvedSize;
}

const TextLayout& Text::layout() const {
    Refresh();
    return cache_->layout;
}

glm::vec2 Text::laidOutSize() const {
    Refresh();
    return glm::vec2(cache_->layout.width(), cache_->layout.height()) / cache_->pixelsPerUnit;
}

void Text::BuildMesh(TriangleMesh& mesh, float alpha) const {
    const Cache& c = *cache_;
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || c.pixelsPerUnit <= 0.0f) return;
    const UiRect r = rt->rect();
    const float ppu = c.pixelsPerUnit;
    // Texture coordinates use the size in whole pixels, while the block keeps its exact size for
    // alignment.
    const glm::vec2 picture(std::ceil(c.layout.width()), std::ceil(c.layout.height()));
    const glm::vec2 block = glm::vec2(c.layout.width(), c.layout.height()) / ppu;
    // Relies on the order of the Alignment values: LowerCenter is 7, giving column 1 and row 2.
    const int column = static_cast<int>(alignment_) % 3;  // left, centre, right
    const int row = static_cast<int>(alignment_) / 3;     // upper, middle, lower
    // Local y grows upwards. A block 40 high in the middle of a rectangle centred on 0 has its top
    // at 20.
    const float blockTop = row == 0   ? r.y + r.height
                           : row == 1 ? r.center().y + block.y * 0.5f
                                      : r.y + block.y;

    const Color own = DrawColor(alpha);
    // White vertices leave the tag's colour in the picture as it is, and only the alpha fades it.
    const Color tagged{1.0f, 1.0f, 1.0f, own.a};
    const glm::mat3 toScreen = LocalToScreen();
    auto vertex = [&](glm::vec2 local, glm::vec2 pixel, const Color& color) {
        return Vertex{glm::vec2(toScreen * glm::vec3(local, 1.0f)), color, pixel / picture};
    };
    float lineTop = 0.0f;  // pixels from the picture's top
    for (const TextLayout::Line& line : c.layout.lines()) {
        const float lineWidth = line.width / ppu;
        // Each line is aligned by its own width, not by that of the widest line.
        const float left = column == 0   ? r.x
                           : column == 1 ? r.center().x - lineWidth * 0.5f
                                         : r.x + r.width - lineWidth;
        for (const TextLayout::Segment& segment : line.segments) {
            const Color& color = segment.style.hasColor ? tagged : own;
            const glm::vec2 p0(segment.x, lineTop), p1(segment.x + segment.width, lineTop + line.height);
            // Picture rows run downwards and local y upwards, hence the subtraction.
            const glm::vec2 l0(left + p0.x / ppu, blockTop - p0.y / ppu),
                l1(left + p1.x / ppu, blockTop - p1.y / ppu);
            mesh.AddQuad(vertex({l0.x, l1.y}, {p0.x, p1.y}, color), vertex({l1.x, l1.y}, {p1.x, p1.y}, color),
                         vertex({l1.x, l0.y}, {p1.x, p0.y}, color),
                         vertex({l0.x, l0.y}, {p0.x, p0.y}, color));
        }
        lineTop += line.height;
    }
}

void Text::Draw(Renderer& renderer, float alpha) const {
    Refresh();
    Cache& c = *cache_;
    const RenderSystem* system = RenderSystem::Current();
    const uint64_t serial = system ? system->serial() : 0;
    // A texture belongs to the render system it was made on, so a new serial forces a new one even
    // for unchanged text.
    if (!c.textureMade || c.textureSerial != serial) {
        const SurfacePtr surface = RenderTextSurface(c.layout);
        c.texture = surface ? renderer.CreateTexture(surface.get()) : nullptr;
        c.textureSerial = serial;
        c.textureMade = true;
    }
    if (c.texture == nullptr) return;
    static TriangleMesh mesh;  // main thread only; reused to draw without allocating
    mesh.Clear();
    BuildMesh(mesh, alpha);
    mesh.Draw(renderer, c.texture.get());
}

void Text::Inspect(InspectWriter& out) const {
    Graphic::Inspect(out);
    // The string with its tags, and below it the size asked for, not the best-fit result.
    out.Field("text", text_);
    out.Field("fontSize", fontSize_);
}

}  // namespace fw
