/*
 * Draws triangle meshes, clears, clips and saves PNGs through one SDL_Renderer. DrawTriangles
 * takes one of two paths by software_, which the constructor sets: an accelerated renderer gets
 * the whole mesh in one call, while the software one gets upright single-colour textured quads as
 * copies from BlitRectangle and the rest as small triangles from AppendSplit. Those triangles
 * gather in scratch_, which has to be flushed before a copy so that the draw order holds. Textures
 * keep a weak reference to alive_, which ties them to this canvas and tells them when its renderer
 * is gone.
 */
#include "engine/render/sdl/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/log.h"
#include "engine/render/sdl/sdl_texture.h"

namespace fw {

namespace {

// Clamps before scaling, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. A NaN fails the
// first comparison and becomes 0.
Uint8 ToByte(float channel) {
    const float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
    return static_cast<Uint8>(clamped * 255.0f + 0.5f);
}

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// SDL 2.26's software triangle rasterizer overflows its fixed-point texture mapping on triangles a few
// hundred pixels across: part of a big picture (the battle's sky) comes out shifted along the quad's
// diagonal. Triangles are split until every edge is at most this long, in pixels.
constexpr float kSoftwareMaxEdge = 256.0f;
// Each level halves the edges, so six levels bring an edge of up to 256 * 64 = 16384 pixels within
// the limit. The cap also holds one triangle to 4^6 = 4096 pieces and ends the recursion for NaN
// positions, which fail the length test at every level.
constexpr int kMaxSplitDepth = 6;

float EdgeSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
    const float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
    return dx * dx + dy * dy;
}

// Odd sums round up: 0 and 255 give 128. The order of the arguments does not matter, so triangles
// split along a shared edge get the same midpoint colour.
Uint8 Halfway(Uint8 a, Uint8 b) { return static_cast<Uint8>((static_cast<int>(a) + b + 1) / 2); }

// The software rasterizer samples triangles with rounding errors that drop or repeat a pixel row or column
// (a label lost the crossbar of its H), so axis-aligned textured rectangles are blitted instead.
constexpr float kAlignSlack = 1e-3f;

bool Near(float a, float b) { return std::fabs(a - b) <= kAlignSlack; }

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

/// Whether the quad (a, b, c, d) is an upright rectangle of one colour whose texture runs along its axes.
bool IsUprightRectangle(const SDL_Vertex* q) {
    // Walks the four sides, the last one from corner 3 back to corner 0. The texture coordinate
    // must hold still on the axis a side does not move along; otherwise the picture is turned or
    // sheared and a plain copy cannot show it.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex &p = q[i], &n = q[(i + 1) % 4];
        if (!SameColor(p.color, q[0].color)) return false;
        const bool vertical = Near(p.position.x, n.position.x), horizontal = Near(p.position.y, n.position.y);
        if (vertical == horizontal) return false;  // a slanted or a degenerate side
        if (vertical && !Near(p.tex_coord.x, n.tex_coord.x)) return false;
        if (horizontal && !Near(p.tex_coord.y, n.tex_coord.y)) return false;
    }
    return true;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {Halfway(a.color.r, b.color.r), Halfway(a.color.g, b.color.g), Halfway(a.color.b, b.color.b),
             Halfway(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<char>(0)) {
    // Governs untextured draws; textures carry their own blend mode, set in CreateTexture.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlCanvas::~SdlCanvas() {
    // Once the token has expired SdlTexture::handle() returns null, so a texture that outlives the
    // canvas does not destroy a handle that SDL_DestroyRenderer already freed.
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
    // A null texture fails the cast and another renderer's texture fails BelongsTo; either way
    // handle stays null and the triangles come out in flat colour.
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
    // The software path looks vertices up through the indices itself, so it checks them first; a
    // triangle with an index out of range is skipped.
    const auto valid = [&](int at, int count) {
        for (int k = at; k < at + count; ++k) {
            if (indices[k] < 0 || indices[k] >= vertexCount) return false;
        }
        return true;
    };
    const auto flush = [&] {
        // The gathered vertices already stand three to a triangle, so no indices are passed.
        SDL_RenderGeometry(renderer_, handle, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
        scratch_.clear();
    };
    for (int i = 0; i + 2 < indexCount;) {
        // A quad as meshes lay it out: (a, b, c) and (a, c, d).
        if (handle != nullptr && i + 5 < indexCount && valid(i, 6) && indices[i + 3] == indices[i] &&
            indices[i + 4] == indices[i + 2]) {
            // For indices 0, 1, 2, 0, 2, 3 the corners are 0, 1, 2 and, from the sixth index, 3.
            const SDL_Vertex quad[4] = {convert(vertices[indices[i]]), convert(vertices[indices[i + 1]]),
                                        convert(vertices[indices[i + 2]]), convert(vertices[indices[i + 5]])};
            if (IsUprightRectangle(quad)) {
                flush();
                if (BlitRectangle(handle, texture, quad)) {
                    i += 6;
                    continue;
                }
            }
        }
        if (valid(i, 3)) {
            AppendSplit(convert(vertices[indices[i]]), convert(vertices[indices[i + 1]]),
                        convert(vertices[indices[i + 2]]), 0);
        }
        // A quad that was not copied advances by its first triangle only; the second is taken up
        // on the next round.
        i += 3;
    }
    flush();
}

bool SdlCanvas::BlitRectangle(SDL_Texture* handle, const Texture* texture, const SDL_Vertex* quad) {
    // The corners nearest and farthest from the origin, and the texture there.
    const SDL_Vertex *low = &quad[0], *high = &quad[0];
    // With y growing downwards, the smallest x + y is the top-left corner and the largest the
    // bottom-right, whichever corner the quad starts from.
    for (int i = 1; i < 4; ++i) {
        if (quad[i].position.x + quad[i].position.y < low->position.x + low->position.y) low = &quad[i];
        if (quad[i].position.x + quad[i].position.y > high->position.x + high->position.y) high = &quad[i];
    }
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Ordering the texture range keeps the source rectangle's size from going negative for a
    // mirrored picture; the mirroring itself is carried by flip below.
    const float u0 = std::min(low->tex_coord.x, high->tex_coord.x) * w,
                u1 = std::max(low->tex_coord.x, high->tex_coord.x) * w;
    const float v0 = std::min(low->tex_coord.y, high->tex_coord.y) * h,
                v1 = std::max(low->tex_coord.y, high->tex_coord.y) * h;
    const SDL_Rect from{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                        static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    // Whole pixels: edges rounded where they fall, so the pieces of a framed panel meet without a seam, but
    // a picture drawn at its own size keeps it, so it is copied one to one.
    const auto span = [](float lowEdge, float highEdge, int native) {
        // Edges 10.4 to 74.6 round to 10 and 75, a width of 65, but the length 64.2 rounds to 64:
        // a 64-pixel source therefore keeps 64. With any other source size the width is 65, and a
        // neighbour starting at 74.6 begins at 75, right where this one ends.
        const int start = static_cast<int>(std::lround(lowEdge));
        const int size = static_cast<int>(std::lround(highEdge - lowEdge));
        return std::pair<int, int>{start,
                                   size == native ? native : static_cast<int>(std::lround(highEdge)) - start};
    };
    const auto [x, width] = span(low->position.x, high->position.x, from.w);
    const auto [y, height] = span(low->position.y, high->position.y, from.h);
    const SDL_Rect to{x, y, width, height};
    // A sliver from 10.1 to 10.4 rounds to width 0; returning false lets the caller draw it as
    // triangles.
    if (to.w <= 0 || to.h <= 0 || from.w <= 0 || from.h <= 0) return false;
    const int flip = (low->tex_coord.x > high->tex_coord.x ? SDL_FLIP_HORIZONTAL : 0) |
                     (low->tex_coord.y > high->tex_coord.y ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color c = quad[0].color;
    SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(handle, c.a);
    SDL_RenderCopyEx(renderer_, handle, &from, &to, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // Modulation is state held by the texture, so it goes back to neutral instead of keeping this
    // rectangle's colour.
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
    return true;
}

void SdlCanvas::AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    const float limit = kSoftwareMaxEdge * kSoftwareMaxEdge;
    if (depth >= kMaxSplitDepth ||
        (EdgeSquared(a, b) <= limit && EdgeSquared(b, c) <= limit && EdgeSquared(c, a) <= limit)) {
        scratch_.insert(scratch_.end(), {a, b, c});
        return;
    }
    // Joining the midpoints gives four half-size triangles, the last being the middle one. Legs of
    // 600 with a long side of about 849 need two levels, 424 and then 212, making 16 triangles.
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
    // A failed readback skips the write, so no PNG is made from unread pixels; the surface is
    // freed below either way.
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Warn("Cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace fw
