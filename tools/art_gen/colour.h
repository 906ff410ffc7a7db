#pragma once

#include <string>

namespace fw::tools {

// Mixes "#rrggbb" colours, so shades are derived from the palette instead of being new colours.
class Colour {
  public:
    static std::string mix(const std::string& a, const std::string& b, double t);
};

}  // namespace fw::tools
