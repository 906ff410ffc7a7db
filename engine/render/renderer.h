#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/color.h"
#include "engine/render/texture.h"

struct SDL_Surface;

namespace fw {

/// One vertex of a textured triangle in screen pixels (origin top-left, y down).
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv;  ///< 0..1 over the whole texture
};

/// Where draws end up. Two backends: SDL (a window, hardware accelerated where available) and null
/// (headless: draws nothing unless a screenshot is asked for, then renders that frame offscreen).
/// Everything is drawn as indexed triangles, so rotated, scaled, sliced and radially filled pictures all
/// go through one call. Main thread only.
class Renderer {
  public:
    virtual ~Renderer() = default;

    /// Uploads an RGBA32 surface (not consumed). Null on failure.
    virtual std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface) = 0;

    /// Screen size in pixels.
    virtual glm::ivec2 outputSize() const = 0;
    /// Whether this frame's draws are carried out (the null backend skips frames nobody looks at).
    virtual bool drawing() const = 0;

    virtual void BeginFrame(const Color& clear) = 0;
    /// Draws triangles; a null texture draws flat colour.
    virtual void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    /// Restricts draws to a screen rectangle (x, y, w, h), or lifts the restriction.
    virtual void SetClip(const std::optional<glm::ivec4>& rect) = 0;
    virtual void EndFrame() = 0;

    /// Asks for a PNG of the next completed frame (or of the current one if the backend can read it back).
    virtual void RequestScreenshot(const std::string& path) = 0;
    /// True once the last requested screenshot was written; false while pending or after a failure.
    virtual bool screenshotDone() const = 0;
};

}  // namespace fw
