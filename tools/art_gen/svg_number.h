#pragma once

#include <string>

namespace fw::tools {

// Short, locale-free and reproducible text for a number: `decimals` at most, no trailing zeros.
std::string svgNumber(double v, int decimals = 2);

}  // namespace fw::tools
