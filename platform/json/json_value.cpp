/*
 * Holds JSON values as a tree, reads them from text and writes them back on one line. Parse runs a
 * Reader once over the text; its Value, Object and Array call each other for nested values, and a
 * failure at any depth travels up as an empty optional, so no partial tree gets out. Dump walks
 * the tree with DumpTo, appending to one shared string. Integers and reals stay apart in both
 * directions: a real is written with a point or as null, and text with a point or exponent reads
 * as a real.
 */
#include "platform/json/json_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

#include "engine/app/utf8.h"

namespace fletchwold {
namespace {

// Reals come mostly from floats (positions, alpha, game time): six decimals say all they mean without
// printing float noise such as 0.10000000149011612. Written by hand so no locale can change the point.
void AppendReal(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    const double scaled = std::round(value * 1e6);
    if (std::fabs(scaled) >= 9e18) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f.0", value);
        out += buffer;
        return;
    }
    long long micros = static_cast<long long>(scaled);
    // The sign is tested after rounding, so -0.0000001 comes out as 0.0. It is written separately
    // because the whole part of -0.5 is 0, which carries no sign.
    if (micros < 0) {
        out += '-';
        micros = -micros;
    }
    out += std::to_string(micros / 1000000);
    std::string fraction = std::to_string(micros % 1000000);
    // The padding keeps each digit in its place: 2.05 leaves a remainder of 50000, padded to
    // 050000 and then trimmed to 05. The last digit stays even when it is zero, so 2.0 keeps its
    // point and reads back as a real.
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
    // The range starts at C2 because C0 and C1 could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would make an overlong form; after ED, one above 9F
        // would make a surrogate. F0 and F4 are narrowed likewise, against overlong forms and code
        // points above U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Has to come before the continuation bytes are read, as a sequence may be cut off by the end
    // of the text.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

// A recursive-descent reader of RFC 8259 JSON over the whole text.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        std::optional<JsonValue> value = Value(0);
        SkipSpace();
        // Leftover text refuses the whole document: in "1 2" the 1 reads well, but the position is
        // not at the end.
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Unlike Take, skips no white space first, which the second half of a surrogate pair relies
    // on. Near the end substr returns a shorter piece, which fails the comparison.
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    std::optional<JsonValue> Value(int depth) {
        // Bounds the recursion, and so the stack that hostile or damaged nesting could use. The
        // outermost value has depth 0, so an array at depth 64 may be empty, but an element in it
        // would have depth 65 and is refused.
        if (depth > JsonValue::kMaxDepth) return std::nullopt;
        SkipSpace();
        if (at_ >= text_.size()) return std::nullopt;
        switch (text_[at_]) {
            case '{':
                return Object(depth);
            case '[':
                return Array(depth);
            case '"': {
                std::optional<std::string> text = String();
                if (!text) return std::nullopt;
                return JsonValue(std::move(*text));
            }
            case 't':
                if (Word("true")) return JsonValue(true);
                return std::nullopt;
            case 'f':
                if (Word("false")) return JsonValue(false);
                return std::nullopt;
            case 'n':
                if (Word("null")) return JsonValue(nullptr);
                return std::nullopt;
            default:
                // Whatever begins no other kind must be a number; Number refuses it when neither a
                // digit nor a minus sign with digits follows.
                return Number();
        }
    }

    std::optional<JsonValue> Object(int depth) {
        ++at_;
        JsonValue object = JsonValue::Object();
        if (Take('}')) return object;
        // Each comma demands another key, so a trailing comma as in {"a":1,} fails at the closing
        // brace.
        do {
            SkipSpace();
            if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
            std::optional<std::string> key = String();
            // The repeat has to be caught here, because Set would quietly replace the earlier
            // value.
            if (!key || object.Has(*key) || !Take(':')) return std::nullopt;
            std::optional<JsonValue> member = Value(depth + 1);
            if (!member) return std::nullopt;
            object.Set(*key, std::move(*member));
        } while (Take(','));
        if (!Take('}')) return std::nullopt;
        return object;
    }

    std::optional<JsonValue> Array(int depth) {
        ++at_;
        JsonValue array = JsonValue::Array();
        if (Take(']')) return array;
        // After a comma Value has to succeed, so [1,] is refused: the bracket goes to Number,
        // which finds no digit.
        do {
            std::optional<JsonValue> element = Value(depth + 1);
            if (!element) return std::nullopt;
            array.Push(std::move(*element));
        } while (Take(','));
        if (!Take(']')) return std::nullopt;
        return array;
    }

    std::optional<JsonValue> Number() {
        const size_t start = at_;
        const auto digits = [&] {
            const size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > from;
        };
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        // A leading zero stands alone. Of 012 only the 0 is taken, and the caller then refuses the
        // text because 12 is neither a separator nor the end.
        if (at_ < text_.size() && text_[at_] == '0') {
            ++at_;
        } else if (!digits()) {
            return std::nullopt;
        }
        bool whole = true;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            whole = false;
            if (!digits()) return std::nullopt;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            whole = false;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return std::nullopt;
        }
        const std::string_view written = text_.substr(start, at_ - start);
        // A whole number too large for 64 bits is not refused but falls through to the real
        // reading: 9223372036854775808, one above the largest long long, becomes a real.
        if (whole) {
            long long integer = 0;
            const auto [end, error] =
                std::from_chars(written.data(), written.data() + written.size(), integer);
            if (error == std::errc() && end == written.data() + written.size()) return JsonValue(integer);
        }
        // The classic locale: a decimal comma setting must not change what a file means.
        std::istringstream in{std::string(written)};
        in.imbue(std::locale::classic());
        double real = 0.0;
        in >> real;
        // A number beyond the range of double, such as 1e999, fails here and refuses the text.
        if (in.fail()) return std::nullopt;
        return JsonValue(real);
    }

    std::optional<unsigned long> Hex4() {
        if (at_ + 4 > text_.size()) return std::nullopt;
        unsigned long code = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        // All four characters must be consumed: for 00g1 from_chars reports success after two
        // digits, and only the end position shows the stray letter.
        if (error != std::errc() || end != text_.data() + at_ + 4) return std::nullopt;
        at_ += 4;
        return code;
    }

    // Starts on the opening quote and ends after the closing one; text that runs out before it
    // gives none. Raw control characters are refused, while bytes from 0x80 up are copied
    // unchecked, since AppendQuoted replaces malformed UTF-8 on the way out.
    std::optional<std::string> String() {
        ++at_;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            switch (text_[at_++]) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::optional<unsigned long> code = Hex4();
                    if (!code) return std::nullopt;
                    if (*code >= 0xD800 && *code <= 0xDBFF) {
                        // A high surrogate only means something with the low one after it.
                        if (!Word("\\u")) return std::nullopt;
                        const std::optional<unsigned long> low = Hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                    } else if (*code >= 0xDC00 && *code <= 0xDFFF) {
                        // A low surrogate with no high one before it names no character.
                        return std::nullopt;
                    }
                    fw::Utf8::Append(out, static_cast<uint32_t>(*code));
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        return std::nullopt;
    }

    // Only a view, so the text has to outlive the Reader.
    std::string_view text_;
    // The next byte to read. It only moves forward, as the current character decides what to read
    // and nothing is tried twice.
    size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) { return Reader(text).Document(); }

std::optional<bool> JsonValue::AsBool() const {
    if (kind_ != Kind::Bool) return std::nullopt;
    return bool_;
}

// A real of 2.0 gives 2 and 2.5 gives none. NaN fails the comparison with itself and the
// infinities fail the range test, so the cast only sees values it can hold.
std::optional<long long> JsonValue::AsInteger() const {
    if (kind_ == Kind::Integer) return integer_;
    // 2^63 is the first real that no 64-bit integer holds.
    if (kind_ == Kind::Real && real_ == std::trunc(real_) && real_ >= -9223372036854775808.0 &&
        real_ < 9223372036854775808.0)
        return static_cast<long long>(real_);
    return std::nullopt;
}

std::optional<double> JsonValue::AsReal() const {
    if (kind_ == Kind::Real) return real_;
    // Above 2^53 not every integer has a double of its own, so the result may be rounded.
    if (kind_ == Kind::Integer) return static_cast<double>(integer_);
    return std::nullopt;
}

// The pointer leads into this value and holds only while the value lives and is not assigned to.
const std::string* JsonValue::AsString() const { return kind_ == Kind::String ? &string_ : nullptr; }

JsonValue JsonValue::Number(double value) {
    // The limit lies just under 2^53, about 9.007e15, up to which a double holds whole numbers
    // exactly. So 3.0 becomes the integer 3, while 0.5 and 1e16 stay reals.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e15) {
        return JsonValue(static_cast<long long>(value));
    }
    return JsonValue(value);
}

// Needs an array or a null. The returned reference leads into the vector, so a later Push may
// leave it dangling.
JsonValue& JsonValue::Push(JsonValue value) {
    if (kind_ == Kind::Null) kind_ = Kind::Array;
    elements_.push_back(std::move(value));
    return elements_.back();
}

// Replacing a value leaves its key in its old place in the order. The returned reference holds
// until another key is added, which may move the members.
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

// Needs no check of the kind, because a value without members, such as a string or an array, finds
// nothing. The search is linear, so its cost grows with the number of keys.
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

void JsonValue::AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Answers must stay valid UTF-8 whatever a stored value holds.
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
            } else {
                out.append(text, i, length);
                // One less than the length, because the loop's own increment steps over the last
                // byte.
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
