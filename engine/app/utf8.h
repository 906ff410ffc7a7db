#pragma once
#include <cstdint>
#include <string>

namespace fw {

/// UTF-8, the encoding of every text of the engine and the game.
class Utf8 {
  public:
    /// Appends the encoding of the code point `code` (at most U+10FFFF; surrogates are the caller's to
    /// refuse).
    static void Append(std::string& out, uint32_t code);
};

}  // namespace fw
