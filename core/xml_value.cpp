#include "core/xml_value.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

#include "core/float_text.h"

namespace fletchwold {
namespace {
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars takes no leading '+'; the saved game's readers always have.
std::string_view WithoutPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return {};
        }
    }
    return text;
}

// The whole of `text` as a float; false when it is not one or is out of the float's range.
bool ParseFloatDigits(std::string_view text, float& value) {
#ifdef __EMSCRIPTEN__
    // The browser build's libc++ has no floating-point from_chars; strtof reads the same decimal form in
    // the C locale the game runs in, and reports a value out of range the same way.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(copy.c_str(), &end);
    if (copy.empty() || errno == ERANGE || end != copy.c_str() + copy.size()) {
        return false;
    }
    value = parsed;
    return true;
#else
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
#endif
}

// Hand-rolled rather than from_chars: saves read tens of thousands of small numbers.
template <typename Int>
bool ParseInteger(std::string_view text, Int& value) {
    text = XmlValue::Trim(text);
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+')) {
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    using Unsigned = std::make_unsigned_t<Int>;
    const Unsigned limit =
        negative ? Unsigned(std::numeric_limits<Int>::max()) + 1 : std::numeric_limits<Int>::max();
    Unsigned magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
        const auto digit = static_cast<Unsigned>(text[i] - '0');
        if (magnitude > (limit - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    value = negative ? static_cast<Int>(Unsigned(0) - magnitude) : static_cast<Int>(magnitude);
    return true;
}

// Optional sign, digits with at most one point (at least one digit), optional exponent with digits.
bool IsDecimal(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i, ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i, ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return false;
        }
    }
    return i == text.size();
}

// Most stored floats are short decimals ("0.25", "60", "0.0025"). When the digits fit a float's
// mantissa exactly and the power of ten is exact too, one IEEE division or multiplication rounds
// correctly, so the general (slower) conversion is not needed. Takes text that IsDecimal accepted.
bool FastDecimal(std::string_view text, float& value) {
    constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative || text[0] == '+') {
        ++i;
    }
    uint32_t mantissa = 0;
    int scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (!IsDigit(c)) {
            return false;  // an exponent: leave it to the general path
        }
        mantissa = mantissa * 10 + static_cast<uint32_t>(c - '0');
        if (mantissa > (1u << 24)) {
            return false;
        }
        scale += point;
    }
    if (scale > 10) {
        return false;
    }
    const float magnitude = static_cast<float>(mantissa) / kPowers[scale];
    value = negative ? -magnitude : magnitude;
    return true;
}

void AppendExponent(std::string& out, int exponent) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        out += '0';
    }
    char buffer[8];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    out.append(buffer, end);
}
}  // namespace

std::string_view XmlValue::Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

void XmlValue::AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void XmlValue::AppendInt(std::string& out, int64_t value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void XmlValue::AppendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    // The shortest round-trip digits come in scientific form, "d.ddde±x"; lay them out again.
    const std::string scientificText = FloatText::Scientific(value);
    const std::string_view scientific(scientificText);
    const size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);
    if (mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    const int digitCount = static_cast<int>(digits.size());
    if (exponent < -4 || exponent > 8) {
        out += digits[0];
        if (digitCount > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        AppendExponent(out, exponent);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else if (exponent + 1 >= digitCount) {
        out += digits;
        out.append(static_cast<size_t>(exponent + 1 - digitCount), '0');
    } else {
        out.append(digits, 0, static_cast<size_t>(exponent + 1));
        out += '.';
        out.append(digits, static_cast<size_t>(exponent + 1), std::string::npos);
    }
}

bool XmlValue::ParseBool(std::string_view text, bool& value) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

bool XmlValue::ParseInt(std::string_view text, int32_t& value) { return ParseInteger(text, value); }
bool XmlValue::ParseLong(std::string_view text, int64_t& value) { return ParseInteger(text, value); }

bool XmlValue::ParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    if (text == "INF") {
        value = INFINITY;
        return true;
    }
    if (text == "-INF") {
        value = -INFINITY;
        return true;
    }
    if (text == "NaN") {
        value = NAN;
        return true;
    }
    if (!IsDecimal(text)) {
        return false;
    }
    if (FastDecimal(text, value)) {
        return true;
    }
    text = WithoutPlus(text);
    float parsed = 0;
    if (!ParseFloatDigits(text, parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace fletchwold
