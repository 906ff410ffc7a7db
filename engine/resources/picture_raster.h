#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/sprite.h"

struct SDL_Surface;

namespace fw {

class Texture;

/// A catalogued picture on its way to its sprite's texture: read from its file at the catalogued size on
/// any thread (Read), then made a texture on the main thread (Upload), unless its sprite was drawn and
/// made its own meanwhile or its renderer is gone.
class PictureRaster {
  public:
    PictureRaster(std::weak_ptr<const Sprite> sprite, std::string file, glm::ivec2 size,
                  uint64_t rendererSerial);
    ~PictureRaster();
    PictureRaster(const PictureRaster&) = delete;
    PictureRaster& operator=(const PictureRaster&) = delete;

    /// Rasterizes the file. Any thread; touches nothing but this object.
    void Read();
    /// The texture for the sprite, if it still waits for one. Main thread only, after Read.
    void Upload();
    /// Pixels of the catalogued size.
    long pixels() const { return static_cast<long>(size_.x) * size_.y; }

    /// The picture of `file` brought to `size`, or null with the reason in `error`. Any thread.
    static SDL_Surface* ReadSurface(const std::string& file, glm::ivec2 size, std::string& error);
    /// A texture of the surface on the render system of `rendererSerial`, null if that one is gone, and
    /// one log line for a picture that could not be read. Main thread only.
    static std::shared_ptr<Texture> MakeTexture(SDL_Surface* surface, const std::string& file,
                                                const std::string& error, uint64_t rendererSerial);

  private:
    std::weak_ptr<const Sprite> sprite_;
    std::string file_;
    glm::ivec2 size_;
    uint64_t rendererSerial_;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    double readSeconds_ = 0.0;
};

}  // namespace fw
