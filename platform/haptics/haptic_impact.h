#pragma once

namespace fletchwold {

/// The two strengths of haptic feedback the game asks for.
enum class HapticImpact { MEDIUM, HEAVY };

}  // namespace fletchwold
