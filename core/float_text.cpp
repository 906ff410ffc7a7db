#include "core/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fletchwold {
namespace {

// A decimal m × 10^(exponent - digits + 1) with `digits` digits in m: the value is d.ddd × 10^exponent.
struct Decimal {
    uint64_t mantissa = 0;
    int digits = 1;
    int exponent = 0;
};

// The digits of a "d.ddde±x" text, gathered whatever character the locale uses for the point.
Decimal FromScientific(const char* text) {
    Decimal d;
    d.digits = 0;
    const char* c = text;
    for (; *c && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            d.mantissa = d.mantissa * 10 + static_cast<uint64_t>(*c - '0');
            ++d.digits;
        }
    }
    if (*c == 'e') d.exponent = std::atoi(c + 1);
    return d;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the library has it, the shortest round-trip text comes straight from std::to_chars (the same
// digits as the search below, at a tenth of its cost: saving a large game writes thousands of floats).
Decimal ShortestDigits(float magnitude) {
    if (magnitude == 0.0f) return Decimal{};
    char buffer[48];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific);
    *written.ptr = '\0';
    return FromScientific(buffer);
}
#else
uint64_t PowerOfTen(int n) {
    uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

std::string Text(const Decimal& d) {
    return std::to_string(d.mantissa) + "e" + std::to_string(d.exponent - d.digits + 1);
}

bool ReadsBackAs(const Decimal& d, float magnitude) {
    return std::strtof(Text(d).c_str(), nullptr) == magnitude;
}

// The p-digit decimal nearest to `magnitude` (printf rounds correctly); its digits are gathered whatever
// character the locale uses for the point.
Decimal Nearest(float magnitude, int digits) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(magnitude));
    return FromScientific(buffer);
}

// One step of the p-digit grid up or down, carrying into the exponent at the decade's ends.
Decimal Neighbour(Decimal d, int step) {
    const uint64_t low = PowerOfTen(d.digits - 1);
    const uint64_t high = PowerOfTen(d.digits);
    if (step > 0) {
        if (++d.mantissa == high) {
            d.mantissa = low;
            ++d.exponent;
        }
    } else if (d.mantissa-- == low) {
        d.mantissa = high - 1;
        --d.exponent;
    }
    return d;
}

// The fewest digits that read back to the float; among those, the nearest to it (printf breaks an
// exact tie towards the even digit, as the shortest printers do). Next to a power of two the nearest
// p-digit decimal can fall outside the float's narrower lower half-interval while the one above it
// still reads back, so the neighbours are tried when the nearest fails.
Decimal ShortestDigits(float magnitude) {
    if (magnitude == 0.0f) return Decimal{};
    for (int digits = 1; digits < 9; ++digits) {
        const Decimal nearest = Nearest(magnitude, digits);
        for (const Decimal& candidate : {nearest, Neighbour(nearest, +1), Neighbour(nearest, -1)}) {
            if (ReadsBackAs(candidate, magnitude)) return candidate;
        }
    }
    return Nearest(magnitude, 9);  // nine digits always read back
}
#endif

std::string Sign(float value) { return std::signbit(value) ? "-" : ""; }

std::string FixedMagnitude(float magnitude, const Decimal& d) {
    if (d.exponent >= d.digits - 1) {
        // An integer: written out exactly, not as its shortest digits padded with zeros.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
        return buffer;
    }
    const std::string digits = std::to_string(d.mantissa);
    if (d.exponent >= 0) {
        const size_t point = static_cast<size_t>(d.exponent) + 1;
        return digits.substr(0, point) + "." + digits.substr(point);
    }
    return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + digits;
}

std::string ScientificMagnitude(const Decimal& d) {
    const std::string digits = std::to_string(d.mantissa);
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    const int power = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (power < 10) text += '0';
    return text + std::to_string(power);
}

std::string NonFinite(float value) {
    if (std::isnan(value)) return Sign(value) + "nan";
    return Sign(value) + "inf";
}

}  // namespace

std::string FloatText::Shortest(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const float magnitude = std::fabs(value);
    const Decimal digits = ShortestDigits(magnitude);
    const std::string fixed = FixedMagnitude(magnitude, digits);
    const std::string scientific = ScientificMagnitude(digits);
    return Sign(value) + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string FloatText::Fixed(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    const float magnitude = std::fabs(value);
    return Sign(value) + FixedMagnitude(magnitude, ShortestDigits(magnitude));
}

std::string FloatText::Scientific(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Sign(value) + ScientificMagnitude(ShortestDigits(std::fabs(value)));
}

}  // namespace fletchwold
