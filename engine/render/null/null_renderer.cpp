/*
 * Draws a frame only while a screenshot path is waiting; otherwise the frame calls return at once.
 * A request stores the path, BeginFrame fits and clears the offscreen texture, the drawing calls
 * pass to the canvas, and EndFrame saves the picture and drops the path, which ends drawing.
 * Requests belong between frames, since BeginFrame is what prepares the texture.
 */
#include "engine/render/null/null_renderer.h"

#include <SDL.h>

#include "engine/app/log.h"
#include "engine/app/screen.h"

namespace fw {

void NullRenderer::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::unique_ptr<NullRenderer> NullRenderer::Create() {
    // The renderer draws into a texture of the screen size, so this surface never needs to grow.
    SDL_Surface* anchor = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = anchor != nullptr ? SDL_CreateSoftwareRenderer(anchor) : nullptr;
    if (renderer == nullptr) {
        Log::Error(std::string("Cannot create the offscreen renderer: ") + SDL_GetError());
        // Reached when either step failed; SDL_FreeSurface accepts null, so a missing surface
        // needs no check.
        SDL_FreeSurface(anchor);
        return nullptr;
    }
    return std::unique_ptr<NullRenderer>(new NullRenderer(anchor, renderer));
}

NullRenderer::NullRenderer(SDL_Surface* anchor, SDL_Renderer* renderer)
    : anchor_(anchor), canvas_(renderer) {}

NullRenderer::~NullRenderer() {
    // The destructor's body runs before the members are destroyed, so the canvas and its renderer
    // still exist when the texture goes.
    if (target_ != nullptr) SDL_DestroyTexture(target_);
}

std::shared_ptr<Texture> NullRenderer::CreateTexture(SDL_Surface* surface) {
    return canvas_.CreateTexture(surface);
}

glm::ivec2 NullRenderer::outputSize() const { return {Screen::width(), Screen::height()}; }

bool NullRenderer::FitTarget() {
    const glm::ivec2 size = outputSize();
    if (size.x <= 0 || size.y <= 0) return false;
    if (target_ != nullptr && size == targetSize_) return true;
    // The old texture is unbound before it is destroyed, so the renderer does not keep it as its
    // target.
    SDL_SetRenderTarget(canvas_.renderer(), nullptr);
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(canvas_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x,
                                size.y);
    targetSize_ = target_ != nullptr ? size : glm::ivec2(0, 0);
    if (target_ == nullptr || SDL_SetRenderTarget(canvas_.renderer(), target_) != 0) {
        Log::Warn(std::string("Cannot make the offscreen picture: ") + SDL_GetError());
        return false;
    }
    return true;
}

void NullRenderer::BeginFrame(const Color& clear) {
    if (!drawing()) return;
    if (!FitTarget()) {
        // Nothing can be drawn: give the screenshot up rather than write an empty picture.
        pendingScreenshot_.clear();
        // With the path cleared drawing() is false, so the rest of this frame's calls do nothing.
        screenshotDone_ = false;
        return;
    }
    canvas_.SetClip(std::nullopt);
    canvas_.Clear(clear);
}

void NullRenderer::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
    if (drawing()) canvas_.DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
}

void NullRenderer::SetClip(const std::optional<glm::ivec4>& rect) {
    if (drawing()) canvas_.SetClip(rect);
}

void NullRenderer::EndFrame() {
    if (!drawing()) return;
    canvas_.SetClip(std::nullopt);
    screenshotDone_ = canvas_.SavePng(pendingScreenshot_);
    // Cleared whether or not the save succeeded, so a failed screenshot is not tried again on the
    // next frame.
    pendingScreenshot_.clear();
}

void NullRenderer::RequestScreenshot(const std::string& path) {
    pendingScreenshot_ = path;
    // Drops the result of an earlier screenshot, so that it cannot pass for this one's. A second
    // request before the frame is drawn replaces the first path.
    screenshotDone_ = false;
}

}  // namespace fw
