#pragma once
#include <string>
#include <string_view>

#include "core/data_game.h"

namespace fletchwold {

/// The saved game as one XML document, written and read field by field in declaration order.
///
/// Encoding: the declaration names utf-16 because the format has always said so, but the text
/// itself is UTF-8 (plain ASCII in practice: names, numbers and booleans only) and that is what the
/// key-value store keeps. Readers ignore the declared encoding; a byte-order mark picks the real one.
class DataGameDocument {
  public:
    /// Largest text accepted; no real save comes near it (2,000 items take about 1.5 MB).
    static constexpr size_t kMaxTextBytes = 64u << 20;
    /// Deepest element nesting accepted; the format's own is 8.
    static constexpr int kMaxDepth = 32;

    /// The tree as a document.
    static std::string Write(const DataGame& game);
    /// Reads `text` into `game`, which should be a new game: elements the document lacks keep its
    /// values. On failure returns false, leaves `game` partly read and, if `error` is given,
    /// describes the fault there.
    static bool Read(std::string_view text, DataGame& game, std::string* error = nullptr);
};

}  // namespace fletchwold
