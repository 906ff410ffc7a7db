/*
 * Takes a picture from file to texture in two steps, so that the slow decoding can run off the
 * main thread. Read leaves the surface, the error text and the time taken in the object; Upload,
 * called after it, turns them into the sprite's texture. The static helpers do the actual work and
 * need no object.
 */
#include "engine/resources/picture_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/app/log.h"
#include "engine/app/stopwatch.h"
#include "engine/render/render_system.h"

namespace fw {

PictureRaster::PictureRaster(std::weak_ptr<const Sprite> sprite, std::string file, glm::ivec2 size,
                             uint64_t rendererSerial)
    : sprite_(std::move(sprite)), file_(std::move(file)), size_(size), rendererSerial_(rendererSerial) {}

PictureRaster::~PictureRaster() {
    // MakeTexture only borrows the surface, so it is freed here whether or not Upload made a
    // texture of it.
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void PictureRaster::Read() {
    const Stopwatch read;
    surface_ = ReadSurface(file_, size_, error_);
    readSeconds_ = read.seconds();
}

void PictureRaster::Upload() {
    const SpritePtr sprite = sprite_.lock();
    if (!sprite || !sprite->texture.pending()) return;  // gone, or drawn and made already
    const Stopwatch upload;
    std::shared_ptr<Texture> texture = MakeTexture(surface_, file_, error_, rendererSerial_);
    // What a draw would wait for to make it again: the read and the upload.
    sprite->texture.Fulfil(std::move(texture), readSeconds_ + upload.seconds());
}

SDL_Surface* PictureRaster::ReadSurface(const std::string& file, glm::ivec2 size, std::string& error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        // SDL keeps its error text per thread, so it is copied on the reading thread for
        // MakeTexture to log later.
        error = IMG_GetError();
        return nullptr;
    }
    if (surface->w != size.x || surface->h != size.y) {
        // The sprite's placement was cut for the catalogued size: bring the picture to it.
        SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (sized != nullptr) {
            // Copies alpha unchanged; blending onto the new, fully transparent surface would
            // darken translucent edges.
            SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(surface, nullptr, sized, nullptr);
            SDL_FreeSurface(surface);
            surface = sized;
        }
    }
    return surface;
}

std::shared_ptr<Texture> PictureRaster::MakeTexture(SDL_Surface* surface, const std::string& file,
                                                    const std::string& error, uint64_t rendererSerial) {
    RenderSystem* system = RenderSystem::Current();
    // Tested before the surface, so a failed read whose renderer is gone gives null without a log
    // line.
    if (system == nullptr || system->serial() != rendererSerial) return nullptr;
    if (surface == nullptr) {
        Log::Warn("Cannot read the picture " + file + ": " + error);
        return nullptr;
    }
    return system->renderer().CreateTexture(surface);
}

}  // namespace fw
