#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace fletchwold {

/// Strict readers of numbers typed by a person or a script (flags, driver commands): the whole text must
/// be the number, in plain decimal notation with a point, whatever the C locale. "1e3", "0x10", " 5",
/// "5.", ".5", "inf" and "nan" are refused, so a typo is an error instead of a surprising value.
class NumberText {
  public:
    /// "[+-]digits[.digits]" with at most 18 digits in all; exact for every value a command needs.
    static std::optional<double> ParseDecimal(std::string_view text);
    /// "[+-]digits" that fits in 64 bits.
    static std::optional<int64_t> ParseInteger(std::string_view text);
    /// "digits" that fits in 64 unsigned bits (seeds).
    static std::optional<uint64_t> ParseUnsigned(std::string_view text);
};

}  // namespace fletchwold
