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

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer), alive_(std::make_shared<char>(0)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, handle, scratch_.data(), vertexCount, indices, indexCount);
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
