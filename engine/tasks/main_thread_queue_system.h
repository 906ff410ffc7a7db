#pragma once
#include "engine/app/engine_system.h"

namespace fw {

/// Drains the main-thread queue at the start of every frame, before input, so results that arrived
/// meanwhile are seen by the whole frame. Clears the queue when it is made and when it goes, so nothing
/// posted for one engine runs in the next.
class MainThreadQueueSystem final : public EngineSystem {
  public:
    MainThreadQueueSystem();
    ~MainThreadQueueSystem() override;
    void ProcessInput() override;
};

}  // namespace fw
