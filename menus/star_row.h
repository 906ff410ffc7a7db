#pragma once
#include <vector>

#include "engine/object/ref.h"

namespace fw {
class Image;
}

namespace fletchwold {

/// A row of star pictures of which the first few are shown (item grades, tower tiers).
class StarRow {
  public:
    /// Hides every star, then shows the first `count` of them (all of them when there are fewer).
    static void ShowFirst(const std::vector<fw::Ref<fw::Image>>& stars, int count);
};

}  // namespace fletchwold
