#pragma once

#include <string>
#include <vector>

namespace fw::tools {

// A sheet of game screens for review: the screenshots, each scaled to one height keeping its shape, laid
// in rows of `columns` on a dark ground. A screen that does not load leaves its cell empty and is named.
class ScreenSheet {
  public:
    static constexpr int kCellHeight = 216;
    static constexpr int kGap = 12;

    // Writes the sheet of `screens` to `out`; 0 when every screen loaded and the sheet was written.
    static int Write(const std::string& out, const std::vector<std::string>& screens, int columns);
};

}  // namespace fw::tools
