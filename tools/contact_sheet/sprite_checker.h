#pragma once

#include <string>
#include <vector>

#include "tools/contact_sheet/catalogue.h"

namespace fw::tools {

// What the game relies on in the art: every catalogued sprite rasterizes at its catalogued size and shows
// something, the archer sets, bows, arrows and item icons are complete, distinct from one another, and the
// rig only names parts that exist.
class SpriteChecker {
  public:
    static std::vector<std::string> check(const Catalogue& catalogue, const std::string& root, int& checked);
};

}  // namespace fw::tools
