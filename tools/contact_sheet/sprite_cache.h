#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <map>
#include <string>

namespace fw::tools {

// Rasterizes catalogued SVG sprites once and keeps them as textures of one renderer.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, std::filesystem::path root)
        : renderer_(renderer), root_(std::move(root)) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Null (and a message on stderr) when the sprite cannot be loaded.
    SDL_Texture* get(const std::string& path);

  private:
    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace fw::tools
