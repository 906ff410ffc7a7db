#pragma once
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sdl/sdl_canvas.h"

struct SDL_Window;

namespace fw {

/// Draws into a window the app made. Prefers the GL drivers ("opengl", then "opengles2": several times
/// faster than SDL's software path for many blended sprites), else whatever SDL offers. No vsync: the app
/// paces its frames. Draw coordinates are fw::Screen pixels, stretched to the window's drawable size
/// when the two differ (high-density displays). Main thread only.
class SdlRenderer : public Renderer {
  public:
    /// Null (and one log line) when SDL cannot make any renderer for the window.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window);

    /// The name of the SDL driver in use ("opengl", "opengles2", "software", ...).
    std::string driverName() const;

    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) override;
    glm::ivec2 outputSize() const override;
    bool drawing() const override { return true; }
    void BeginFrame(const Color& clear) override;
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(const std::optional<glm::ivec4>& rect) override;
    void EndFrame() override;
    void RequestScreenshot(const std::string& path) override;
    bool screenshotDone() const override { return screenshotDone_; }

  private:
    explicit SdlRenderer(SDL_Renderer* renderer);

    SdlCanvas canvas_;
    std::string pendingScreenshot_;
    bool screenshotDone_ = false;
};

}  // namespace fw
