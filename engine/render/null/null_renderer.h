#pragma once
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sdl/sdl_canvas.h"

struct SDL_Surface;
struct SDL_Texture;

namespace fw {

/// The headless backend: no window and no video subsystem. Frames are skipped (drawing() is false) except
/// one for which a screenshot was requested; that one is drawn by SDL's software renderer into an
/// offscreen picture of the fw::Screen size, so screenshots show the real scene. Textures live on that
/// software renderer. Main thread only.
class NullRenderer : public Renderer {
  public:
    /// Null (and one log line) if SDL cannot make the software renderer.
    static std::unique_ptr<NullRenderer> Create();
    ~NullRenderer() override;

    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) override;
    glm::ivec2 outputSize() const override;
    bool drawing() const override { return !pendingScreenshot_.empty(); }
    void BeginFrame(const Color& clear) override;
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void SetClip(const std::optional<glm::ivec4>& rect) override;
    void EndFrame() override;
    void RequestScreenshot(const std::string& path) override;
    bool screenshotDone() const override { return screenshotDone_; }

  private:
    NullRenderer(SDL_Surface* anchor, SDL_Renderer* renderer);
    /// Makes the offscreen picture match the screen size (it follows resizes); false on failure.
    bool FitTarget();

    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    // Declared before the canvas so that the software renderer goes first and its surface after it.
    std::unique_ptr<SDL_Surface, FreeSurface> anchor_;  // the renderer's own surface; drawing goes to target_
    SdlCanvas canvas_;
    SDL_Texture* target_ = nullptr;
    glm::ivec2 targetSize_{0, 0};
    std::string pendingScreenshot_;
    bool screenshotDone_ = false;
};

}  // namespace fw
