#pragma once
#include <string>
#include <vector>

#include "engine/resources/sprite_catalogue.h"

namespace fletchwold::bench {

/// The resource paths of every sprite in the built assets' catalogue, sorted.
inline std::vector<std::string> CataloguePaths() {
    fw::SpriteCatalogue catalogue;
    catalogue.Load(std::string(FW_ASSETS_DIR) + "/catalogue.txt");
    return catalogue.paths();
}

}  // namespace fletchwold::bench
