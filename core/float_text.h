#pragma once
#include <string>

namespace fletchwold {

/// Floats as the shortest text that reads back to the same float, written the way std::to_chars
/// writes them, with a point whatever the locale. Not every standard library we build with has the
/// floating-point std::to_chars, so the game's text goes through here.
class FloatText {
  public:
    /// The shorter of Fixed and Scientific, Fixed on a tie: "0.5", "100", "1e+20", "1e-05".
    static std::string Shortest(float value);
    /// Never an exponent: "0.00001", "123456792" (integers in full, as they are exactly).
    static std::string Fixed(float value);
    /// Always one digit before the point and an exponent of two digits or more: "1.5e+02", "-2e-05".
    static std::string Scientific(float value);
};

}  // namespace fletchwold
