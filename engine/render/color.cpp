/*
 * Parses hex colour text into channels and blends two colours.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <cstring>

namespace fw {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (text == nullptr) return false;
    if (*text == '#') ++text;
    const size_t length = std::strlen(text);
    if (length != 6 && length != 8) return false;
    // Six digits leave the last byte at 255, which makes the colour opaque.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < length; i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // Each pair of digits makes one byte: "80" gives 8 * 16 + 0 = 128, a channel of about 0.5.
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    // Written only after every digit has been accepted, so a bad one leaves the caller's colour as
    // it was.
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = t > 0.0f ? std::min(t, 1.0f) : 0.0f;  // also maps NaN to 0
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace fw
