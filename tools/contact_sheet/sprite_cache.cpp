/*
 * Loads an SVG the first time its path is asked for, uploads it as a texture and answers later
 * requests from a map that owns the textures until the cache is destroyed.
 */
#include "tools/contact_sheet/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <cstdio>

namespace fw::tools {

// SDL_DestroyRenderer frees its own textures, so the cache has to go before its renderer.
SpriteCache::~SpriteCache() {
    for (auto& [path, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SpriteCache::get(const std::string& path) {
    const auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    const std::string file = (root_ / (path + ".svg")).string();
    if (SDL_Surface* surface = IMG_Load(file.c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (!texture) std::fprintf(stderr, "contact sheet: cannot load %s: %s\n", file.c_str(), IMG_GetError());
    // Null is stored too, so a sprite that fails is tried and reported once.
    textures_[path] = texture;
    return texture;
}

}  // namespace fw::tools
