#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace fw {

/// The drawing both backends share, over one SDL_Renderer it owns: textures, blended triangles, clipping,
/// clearing and reading the pixels back into a PNG. Main thread only.
class SdlCanvas {
  public:
    /// Takes ownership of `renderer` (not null).
    explicit SdlCanvas(SDL_Renderer* renderer);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    /// A blended, linearly filtered texture made from the surface (any format; not consumed).
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface);
    void Clear(const Color& color);
    /// Textures made by another renderer are drawn as flat colour rather than touched.
    void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    void SetClip(const std::optional<glm::ivec4>& rect);
    /// Writes what has been drawn so far to a PNG; false (and one log line) on failure.
    bool SavePng(const std::string& path);

  private:
    /// Appends the triangle (a, b, c) to scratch_, split into quarters until no edge is longer than the
    /// software rasterizer maps textures correctly over.
    void AppendSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    /// Copies the upright textured rectangle `quad` (as IsUprightRectangle accepts) at whole pixels; false
    /// when it covers no whole pixel, to be drawn as triangles instead.
    bool BlitRectangle(SDL_Texture* handle, const Texture* texture, const SDL_Vertex* quad);

    SDL_Renderer* renderer_;
    /// SDL's software renderer (the headless screenshots): it needs large triangles split.
    bool software_ = false;
    std::shared_ptr<void> alive_;  // expires with the renderer, so its textures stop using it
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace fw
