/*
 * Holds a JSON value as a tree and writes it as compact text. Push and Set grow a tree, turning a
 * null value into an array or object on first use, and Dump walks it through DumpTo, which appends
 * to one shared string. Reals and strings go through their own writers, which keep NaN, infinity
 * and broken UTF-8 out of the output. Object members are written in the order their keys were
 * first set.
 */
#include "app/json/json_value.h"

#include <cmath>
#include <cstdio>

namespace fletchwold {
namespace {

// Reals come mostly from floats (positions, alpha, game time): six decimals say all they mean without
// printing float noise such as 0.10000000149011612. Written by hand so no locale can change the point.
void AppendReal(std::string& out, double value) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const double scaled = std::round(value * 1e6);
    // A long long ends near 9.22e18, so larger scaled values must not reach the cast below.
    if (std::fabs(scaled) >= 9e18) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f.0", value);
        out += buffer;
        return;
    }
    long long micros = static_cast<long long>(scaled);
    // The sign is written apart because the whole part of -0.5 is 0 and would lose it. A value
    // that rounds to zero gets no sign.
    if (micros < 0) {
        out += '-';
        micros = -micros;
    }
    out += std::to_string(micros / 1000000);
    std::string fraction = std::to_string(micros % 1000000);
    // Leading zeros of the fraction are lost in to_string and put back here: 1.05 leaves 50000,
    // padded to 050000 and then trimmed to 05. One digit stays, so 2 is written as 2.0.
    fraction.insert(0, 6 - fraction.size(), '0');
    while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
    out += '.';
    out += fraction;
}

// Length of the well-formed UTF-8 sequence starting at `i`, or 0 when it is malformed (overlong forms,
// surrogates and code points above U+10FFFF included).
size_t Utf8SequenceLength(const std::string& text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned int low = 0x80, high = 0xBF;  // allowed range of the second byte
    // Lead bytes C0 and C1 could only begin overlong forms, so the range starts at C2. The
    // second-byte limits below serve the same end for E0 and F0, while ED is cut to exclude
    // surrogates and F4 to stop at U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

// Whole numbers become integers, so 3.0 is written as 3 while 0.5 stays a real. The limit lies
// just under 2^53, up to which a double holds every whole number exactly.
JsonValue JsonValue::Number(double value) {
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15) {
        return JsonValue(static_cast<long long>(value));
    }
    return JsonValue(value);
}

JsonValue& JsonValue::Push(JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Array;
    elements_.push_back(std::move(value));
    return elements_.back();
}

// The search keeps each key unique; setting a key again replaces its value but leaves it in its
// old place.
JsonValue& JsonValue::Set(const std::string& key, JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Object;
    for (auto& member : members_) {
        if (member.first == key) {
            member.second = std::move(value);
            return member.second;
        }
    }
    members_.emplace_back(key, std::move(value));
    return members_.back().second;
}

// The pointer leads into this object's own storage, so it must not be used after the object is
// gone. An absent key gives null.
const JsonValue* JsonValue::Find(const std::string& key) const {
    for (const auto& member : members_) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void JsonValue::DumpTo(std::string& out) const {
    switch (kind_) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Bool:
            out += bool_ ? "true" : "false";
            break;
        case Kind::Integer:
            out += std::to_string(integer_);
            break;
        case Kind::Real:
            AppendReal(out, real_);
            break;
        case Kind::String:
            AppendQuoted(out, string_);
            break;
        case Kind::Array: {
            out += '[';
            for (size_t i = 0; i < elements_.size(); ++i) {
                // A comma goes before each element but the first, so an empty array comes out as
                // [].
                if (i) out += ',';
                elements_[i].DumpTo(out);
            }
            out += ']';
            break;
        }
        case Kind::Object: {
            out += '{';
            for (size_t i = 0; i < members_.size(); ++i) {
                if (i) out += ',';
                AppendQuoted(out, members_[i].first);
                out += ':';
                members_[i].second.DumpTo(out);
            }
            out += '}';
            break;
        }
    }
}

// Serves both string values and object keys, so keys are escaped by the same rules.
void JsonValue::AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Answers must stay valid UTF-8 whatever a stored value holds.
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // Only one byte is consumed, and the next is judged afresh: a three-byte character
                // cut to two bytes gives two replacement marks.
                out += "\\ufffd";
            } else {
                out.append(text, i, length);
                // The loop's own step covers the last byte, so a three-byte sequence adds 2 here.
                i += length - 1;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace fletchwold
