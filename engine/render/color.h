#pragma once
#include <cstdint>

namespace fw {

/// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From "#RRGGBB" or "#RRGGBBAA" (also without '#'); false and unchanged output on bad text.
    static bool FromHex(const char* text, Color& out);
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    /// Linear interpolation, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
};

}  // namespace fw
