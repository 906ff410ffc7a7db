#pragma once
#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace fw {

/// Runs the timed routines of every behaviour. Routines resume in phase 4 of the frame (after Update),
/// those waiting for the end of the frame in phase 7. A routine stops when its owner is destroyed or its
/// game object deactivated; a stopped routine never runs again. Main thread only.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once until its first wait. An owner that is not active in the hierarchy cannot
    /// start routines: the routine is dropped and the handle is empty.
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopOwner(const Behaviour* owner);
    void StopAll();

    /// Phase 4: resumes every routine whose wait is over.
    void Tick();
    /// Phase 7: resumes the routines waiting for the end of this frame.
    void RunEndOfFrame();

    /// Routines started and not yet finished or stopped.
    size_t count() const;

  private:
    void Resume(detail::RoutineState& state);
    bool IsDue(const detail::RoutineState& state) const;
    void Sweep();

    std::vector<std::shared_ptr<detail::RoutineState>> states_;
    int ticking_ = 0;
};

}  // namespace fw
