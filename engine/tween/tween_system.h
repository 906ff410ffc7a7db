#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/app/engine_system.h"
#include "engine/tween/tween.h"

namespace fw {

class Object;

/// Owns and advances the top-level tweens (sequences advance their own children). Tweens advance in
/// phase 4 of the frame, after the timed routines, on game time or unscaled time as each one asks, from
/// the frame after the one they were made in (like a routine's wait, so a 0.25 s tween made in frame N
/// ends in frame N + 15 at 60 frames a second). Add one to the engine before any tween is made; at most
/// one exists at a time. Main thread only.
class TweenSystem final : public EngineSystem {
  public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// The system of the running engine, or null when none was added.
    static TweenSystem* Current();

    void AfterUpdate(float dt, float unscaledDt) override;

    /// Takes a new top-level tween.
    void Add(std::shared_ptr<Tween> tween);
    /// Kills (or completes, then kills) every tween that animates `target` (see Tween::UsesTarget); a
    /// sequence goes as a whole when any of its tweens does. Returns how many top-level tweens went.
    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    /// Top-level tweens alive (playing or paused).
    size_t count() const;

  private:
    /// Kills the tweens of `target`, or every tween when it is null.
    int KillMatching(const Object* target, bool complete);
    /// Drops dead tweens and those that moved into a sequence, unless a step is running.
    void Sweep();

    std::vector<std::shared_ptr<Tween>> tweens_;
    int busy_ = 0;  // steps and kills in progress: the list only grows meanwhile
};

}  // namespace fw
