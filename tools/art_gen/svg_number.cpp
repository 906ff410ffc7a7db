/*
 * Formats a number through a scaled integer, so neither the locale nor floating-point printing
 * affects the text.
 */
#include "tools/art_gen/svg_number.h"

#include <cmath>
#include <cstdlib>

namespace fw::tools {

std::string svgNumber(double v, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    long long scaled = std::llround(v * static_cast<double>(scale));
    const bool negative = scaled < 0;
    scaled = std::llabs(scaled);
    std::string text = std::to_string(scaled / scale);
    std::string frac = std::to_string(scaled % scale);
    if (scaled % scale != 0) {
        // Restores zeros lost from the fraction: 2.05 scales to 205, whose remainder 5 must become
        // 05.
        frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
        while (frac.back() == '0') frac.pop_back();
        text += "." + frac;
    }
    return negative && scaled != 0 ? "-" + text : text;
}

}  // namespace fw::tools
