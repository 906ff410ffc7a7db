#include "engine/render/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/log.h"
#include "engine/render/sdl/sdl_texture.h"

namespace fw {

namespace {

Uint8 ToByte(float channel) {
    const float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
    return static_cast<Uint8>(clamped * 255.0f + 0.5f);
}

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// SDL 2.26's software triangle rasterizer overflows its fixed-point texture mapping on triangles a few
// hundred pixels across: part of a big picture (the battle's sky) comes out shifted along the quad's
// diagonal. Triangles are split until every edge is at most this long, in pixels.
constexpr float kSoftwareMaxEdge = 256.0f;
constexpr int kMaxSplitDepth = 6;

float EdgeSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

Uint8 Halfway(Uint8 a, Uint8 b) { return static_cast<Uint8>((static_cast<int>(a) + b + 1) / 2); }

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {Halfway(a.color.r, b.color.r), Halfway(a.color.g, b.color.g), Halfway(a.color.b, b.color.b),
             Halfway(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<char>(0)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlCanvas::~SdlCanvas() {
    alive_.reset();
    SDL_DestroyRenderer(renderer_);
}

std::shared_ptr<Texture> SdlCanvas::CreateTexture(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
    if (handle == nullptr) {
        Log::Warn(std::string("Cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(handle, surface->w, surface->h, alive_);
}

void SdlCanvas::Clear(const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlCanvas::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* handle = nullptr;
    if (const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture)) {
        if (sdlTexture->BelongsTo(alive_)) handle = sdlTexture->handle();
    }
    const auto convert = [](const Vertex& v) -> SDL_Vertex {
        return {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    };
    scratch_.clear();
    if (!software_) {
        for (int i = 0; i < vertexCount; ++i) scratch_.push_back(convert(vertices[i]));
        SDL_RenderGeometry(renderer_, handle, scratch_.data(), vertexCount, indices, indexCount);
        return;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        AppendSplit(convert(vertices[a]), convert(vertices[b]), convert(vertices[c]), 0);
    }
    SDL_RenderGeometry(renderer_, handle, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
}

void SdlCanvas::AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const float limit = kSoftwareMaxEdge * kSoftwareMaxEdge;
    if (depth >= kMaxSplitDepth ||
        (EdgeSquared(a, b) <= limit && EdgeSquared(b, c) <= limit && EdgeSquared(c, a) <= limit)) {
        scratch_.insert(scratch_.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendSplit(a, ab, ca, depth + 1);
    AppendSplit(ab, b, bc, depth + 1);
    AppendSplit(ca, bc, c, depth + 1);
    AppendSplit(ab, bc, ca, depth + 1);
}

void SdlCanvas::SetClip(const std::optional<glm::ivec4>& rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect clip = {rect->x, rect->y, rect->z, rect->w};
    SDL_RenderSetClipRect(renderer_, &clip);
}

bool SdlCanvas::SavePng(const std::string& path) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Warn(std::string("Cannot read the frame for a screenshot: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot == nullptr) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Warn("Cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace fw
