#pragma once
#include "engine/app/engine_system.h"

namespace fw {

/// Spends a few milliseconds at the end of each frame rasterizing sprites that were loaded but not drawn
/// yet, so the pictures a scene holds in reserve are ready before they show, without a long first frame.
class TextureWarmup : public EngineSystem {
  public:
    /// Rasterizing time allowed per frame, in seconds: a quarter of a 60 Hz frame.
    static constexpr double kBudget = 0.004;
    void EndOfFrame() override;
};

}  // namespace fw
