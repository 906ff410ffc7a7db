#include "app/number_text.h"

#include <limits>

namespace fletchwold {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads "digits" at `text[i]`, accumulating into `value`; false on overflow or when no digit is there.
bool ReadDigits(std::string_view text, size_t& i, uint64_t& value, int& digits) {
    const size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        value = value * 10 + digit;
        ++digits;
    }
    return i > start;
}

bool ReadSign(std::string_view text, size_t& i) {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
    return false;
}

}  // namespace

std::optional<double> NumberText::ParseDecimal(std::string_view text) {
    size_t i = 0;
    const bool negative = ReadSign(text, i);
    uint64_t mantissa = 0;
    int digits = 0;
    if (!ReadDigits(text, i, mantissa, digits)) return std::nullopt;
    int fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const int before = digits;
        if (!ReadDigits(text, i, mantissa, digits)) return std::nullopt;
        fractionDigits = digits - before;
    }
    if (i != text.size() || digits > 18) return std::nullopt;
    // With up to 15 digits the mantissa and the power of ten are both exact doubles, so one division gives
    // the correctly rounded value; longer inputs are off by at most a unit in the last place.
    double value = static_cast<double>(mantissa);
    double scale = 1.0;
    for (int k = 0; k < fractionDigits; ++k) scale *= 10.0;
    value /= scale;
    return negative ? -value : value;
}

std::optional<int64_t> NumberText::ParseInteger(std::string_view text) {
    size_t i = 0;
    const bool negative = ReadSign(text, i);
    uint64_t magnitude = 0;
    int digits = 0;
    if (!ReadDigits(text, i, magnitude, digits) || i != text.size()) return std::nullopt;
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    if (negative)
        return magnitude == limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
    return static_cast<int64_t>(magnitude);
}

std::optional<uint64_t> NumberText::ParseUnsigned(std::string_view text) {
    size_t i = 0;
    uint64_t value = 0;
    int digits = 0;
    if (!ReadDigits(text, i, value, digits) || i != text.size()) return std::nullopt;
    return value;
}

}  // namespace fletchwold
