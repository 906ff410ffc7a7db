#pragma once

namespace fletchwold {

/// Where a banner advertisement sits on the screen (the three placements the game uses).
enum class AdPosition { Bottom, BottomLeft, Top };

}  // namespace fletchwold
