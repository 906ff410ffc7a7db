#pragma once
#include "core/stage_controller.h"

namespace fletchwold {

/// Stands in the "Main" and "Play" scenes for their controllers until those scenes are built, so the
/// scene flow runs end to end. Opening and closing do nothing.
class PendingStageController final : public StageController {};

}  // namespace fletchwold
