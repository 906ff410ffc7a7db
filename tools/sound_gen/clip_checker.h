#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sound_gen/clip_recipe.h"

namespace fw::tools {

// Checks one clip file on disk against its recipe: format, length, loudness, a seamless loop, and
// that it is byte for byte what a fresh render gives.
class ClipChecker {
  public:
    static constexpr double kMinSeconds = 0.05;
    static constexpr double kMinMusicSeconds = 30.0;

    static std::vector<std::string> check(const ClipRecipe& recipe, const std::vector<uint8_t>& onDisk,
                                          const std::vector<uint8_t>& rendered);
};

}  // namespace fw::tools
