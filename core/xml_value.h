#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fletchwold {

/// The text forms of the saved game's values. Writing appends to a string; reading takes the whole
/// field, ignores surrounding XML whitespace and refuses anything else: a sign-only, partial, or
/// out-of-range number, a bool other than true/false/1/0.
class XmlValue {
  public:
    static void AppendBool(std::string& out, bool value);
    static void AppendInt(std::string& out, int64_t value);
    /// The shortest decimal that reads back to the same float (at most 9 significant digits): fixed
    /// notation for decimal exponents from -4 to 8 ("60", "0.25", "0.0001", "16777216"), exponent
    /// notation beyond ("1E-05", "1.5E+10"); "INF", "-INF", "NaN"; "-0" for negative zero.
    static void AppendFloat(std::string& out, float value);

    static bool ParseBool(std::string_view text, bool& value);
    static bool ParseInt(std::string_view text, int32_t& value);
    static bool ParseLong(std::string_view text, int64_t& value);
    /// Decimal or exponent forms with an optional sign, and "INF", "-INF", "NaN".
    static bool ParseFloat(std::string_view text, float& value);
    /// `text` without leading and trailing XML whitespace (space, tab, CR, LF).
    static std::string_view Trim(std::string_view text);
};

}  // namespace fletchwold
