#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "tools/contact_sheet/catalogue.h"
#include "tools/contact_sheet/sprite_cache.h"

namespace fw::tools {

// Puts an archer together from the rig in the catalogue, dressed as the game dresses it: every part
// from the outfit's set, except the far shoulder, which always shows outfit 0's.
class ArcherAssembler {
  public:
    ArcherAssembler(const Catalogue& catalogue, SpriteCache& sprites)
        : catalogue_(catalogue), sprites_(sprites) {}

    // (x, y) is where the feet stand on screen; `scale` is screen pixels per sprite pixel.
    void draw(SDL_Renderer* renderer, int outfit, int bow, const std::string& pose, float x, float y,
              float scale, bool mirrored) const;

  private:
    std::string spriteOf(const RigJoint& joint, int outfit, int bow) const;

    const Catalogue& catalogue_;
    SpriteCache& sprites_;
};

}  // namespace fw::tools
