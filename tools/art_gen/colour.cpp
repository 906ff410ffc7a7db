/*
 * Blends two colours channel by channel, reading each pair of hex digits as a number and writing
 * the rounded results back as lowercase hex.
 */
#include "tools/art_gen/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fw::tools {

namespace {
int channel(const std::string& hex, int index) {
    return static_cast<int>(std::strtol(hex.substr(1 + 2 * index, 2).c_str(), nullptr, 16));
}
}  // namespace

std::string Colour::mix(const std::string& a, const std::string& b, double t) {
    // Clamping keeps the blend of two valid colours within 00 to ff, so the text fits the 8 bytes;
    // black and white at 0.5 give 127.5, rounded to 80.
    t = std::clamp(t, 0.0, 1.0);
    char out[8];
    int rgb[3];
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<int>(std::lround(channel(a, i) * (1.0 - t) + channel(b, i) * t));
    std::snprintf(out, sizeof out, "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    return out;
}

}  // namespace fw::tools
