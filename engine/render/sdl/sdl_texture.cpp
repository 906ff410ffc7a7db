/*
 * Owns an SDL texture handle and destroys it only while the renderer that made it still exists.
 */
#include "engine/render/sdl/sdl_texture.h"

#include <SDL.h>

namespace fw {

SdlTexture::SdlTexture(SDL_Texture* handle, int width, int height, std::weak_ptr<void> rendererAlive)
    : Texture(width, height), handle_(handle), rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
    if (SDL_Texture* h = handle()) SDL_DestroyTexture(h);
}

}  // namespace fw
