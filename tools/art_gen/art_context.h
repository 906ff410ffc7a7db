#pragma once

#include <string>

#include "tools/art_gen/art_writer.h"
#include "tools/art_gen/colour.h"
#include "tools/art_gen/palette.h"

namespace fw::tools {

// What every sprite family paints with: the palette, its derived shades, and where sprites go.
struct ArtContext {
    static constexpr double kOutline = 3.0;  // ink width of battlefield sprites, in pixels

    const Palette& palette;
    ArtWriter& writer;

    const std::string& operator()(const std::string& name) const { return palette[name]; }
    std::string ink() const { return palette["ink"]; }
    std::string dark(const std::string& hex, double t = 0.3) const {
        return Colour::mix(hex, palette["shadow"], t);
    }
    std::string light(const std::string& hex, double t = 0.35) const {
        return Colour::mix(hex, palette["highlight"], t);
    }
};

}  // namespace fw::tools
