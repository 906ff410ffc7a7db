#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound_gen/clip_recipe.h"

namespace fw::tools {

// Turns a recipe into the exact bytes of its WAV file.
class ClipRenderer {
  public:
    static constexpr double kPeak = 0.89;  // about -1 dBFS: loud, never clipped

    static std::vector<uint8_t> render(const ClipRecipe& recipe);
};

}  // namespace fw::tools
