#pragma once
#include <string>
#include <vector>

#include "engine/ui/text_run.h"

namespace fw {

/// The interface's rich-text tags: `<color=#RRGGBB>` and `<color=#RRGGBBAA>`, `<size=N>` (N a whole
/// number of canvas units, 1 to 999), `<b>`, each closed by its end tag (`</color>`, `</size>`, `</b>`).
/// Tags nest; an end tag closes the innermost open tag of its kind.
///
/// Anything else between '<' and '>' is kept as text (so "a < b" and "<3" survive), as is an end tag with
/// nothing open to close. A start tag never closed styles the text to its end. A tag is never drawn.
class RichText {
  public:
    /// Splits text into runs of one style each; empty runs are dropped, neighbours of the same style merge.
    static std::vector<TextRun> Parse(const std::string& text);
    /// The characters that are drawn (the text of every run).
    static std::string StripTags(const std::string& text);
};

}  // namespace fw
