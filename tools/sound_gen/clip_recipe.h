#pragma once

#include <string>
#include <vector>

#include "tools/sound_gen/synth.h"

namespace fw::tools {

constexpr int kSampleRate = 22050;

// How one clip of the game is made, and the limits its file must keep.
struct ClipRecipe {
    std::string path;  // resource path without extension, as the game plays it
    double seconds = 0.0;
    bool looping = false;
    double maxSeconds = 0.0;  // the longest this moment of the game may take
    void (*render)(Synth&) = nullptr;
};

std::vector<ClipRecipe> effectRecipes();
std::vector<ClipRecipe> musicRecipes();

// Every clip the game plays: the effects first, then the music.
std::vector<ClipRecipe> allRecipes();

}  // namespace fw::tools
