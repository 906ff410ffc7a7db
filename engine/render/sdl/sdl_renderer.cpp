/*
 * Shows frames in a window by passing the drawing on to an SdlCanvas and adding what a window
 * needs: choosing a driver, scaling and presenting. BeginFrame sets the scale and clears, draws
 * follow, and EndFrame saves a pending screenshot before it presents. RequestScreenshot only
 * stores the path, so screenshotDone() can turn true only after a later EndFrame.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include <SDL.h>

#include "engine/app/log.h"
#include "engine/app/screen.h"

namespace fw {

namespace {

SDL_Renderer* CreateWithDriver(SDL_Window* window, const char* driver) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // The hint is global to SDL; resetting it keeps this choice from steering renderers created
    // later.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    return renderer;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window) {
    if (window == nullptr) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // SDL stops batching draws when the driver is chosen by hint (in case the app mixes in its own GL
    // calls); we never do, and batching is what makes many sprites cheap.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* renderer = CreateWithDriver(window, "opengl");
    if (renderer == nullptr) renderer = CreateWithDriver(window, "opengles2");
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        Log::Error(std::string("Cannot create a renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : canvas_(renderer) {}

std::string SdlRenderer::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(canvas_.renderer(), &info) != 0 || info.name == nullptr) return "";
    return info.name;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(SDL_Surface* surface) {
    return canvas_.CreateTexture(surface);
}

glm::ivec2 SdlRenderer::outputSize() const { return {Screen::width(), Screen::height()}; }

void SdlRenderer::BeginFrame(const Color& clear) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(canvas_.renderer(), &width, &height);
    const glm::ivec2 size = outputSize();
    // Guards the division and keeps the previous scale when a size is unknown. A 2560 x 1440
    // drawable over a 1280 x 720 screen gives a scale of 2 on both axes.
    if (size.x > 0 && size.y > 0 && width > 0 && height > 0) {
        SDL_RenderSetScale(canvas_.renderer(), static_cast<float>(width) / size.x,
                           static_cast<float>(height) / size.y);
    }
    canvas_.SetClip(std::nullopt);
    canvas_.Clear(clear);
}

void SdlRenderer::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    canvas_.DrawTriangles(texture, vertices, vertexCount, indices, indexCount);
}

void SdlRenderer::SetClip(const std::optional<glm::ivec4>& rect) { canvas_.SetClip(rect); }

void SdlRenderer::EndFrame() {
    canvas_.SetClip(std::nullopt);
    // Read back before presenting: afterwards the back buffer's content is undefined.
    if (!pendingScreenshot_.empty()) {
        screenshotDone_ = canvas_.SavePng(pendingScreenshot_);
        // Cleared whether or not the save worked, so a failed screenshot is not tried again on the
        // next frame.
        pendingScreenshot_.clear();
    }
    SDL_RenderPresent(canvas_.renderer());
}

void SdlRenderer::RequestScreenshot(const std::string& path) {
    // A second request before the frame ends replaces the first path.
    pendingScreenshot_ = path;
    screenshotDone_ = false;
}

}  // namespace fw
