#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    /// Most inventory items the game keeps: a few times what a long game gathers, and what the
    /// equipment screen shows in bounded time and memory. Reading and writing keep the same ones (every
    /// equipped item, then the others in order), so what is written reads back whole.
    static constexpr size_t kMaxItems = 3000;
    /// Largest magnitude of an item's or a skill's stored number: far above any the rules produce, and
    /// low enough that sums over the equipment and levels stay within an int.
    static constexpr float kMaxValue = 1.0e5f;

    /// The items of `items` the game keeps, in their order (all of them up to kMaxItems).
    static std::vector<std::shared_ptr<PropertyInfo>> KeptItems(
        const std::vector<std::shared_ptr<PropertyInfo>>& items);

    /// The tree as a document.
    static std::string Write(const DataGame& game);
    /// Reads `text` into `game`, which should be a new game: elements the document lacks keep its
    /// values. On failure returns false, leaves `game` partly read and, if `error` is given,
    /// describes the fault there.
    static bool Read(std::string_view text, DataGame& game, std::string* error = nullptr);
};

}  // namespace fletchwold
