#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace fw {

/// A timeline of tweens and callbacks placed at times; one pass lasts until its last item ends. Its
/// children play on the sequence's time: their own delays and loops count inside their slot, their
/// pause and time settings do not. The ease of a sequence is not used.
///
/// A sequence is built before it starts to play (tweens advance from the frame after they were made),
/// and takes only tweens that are not playing, not in another sequence and not endless: anything else
/// is refused with a logged error and an assertion. Main thread only.
class SequenceTween final : public Tween {
  public:
    SequenceTween() = default;
    /// Children that outlive the sequence (through a handle being used) read as dead.
    ~SequenceTween() override;

    double LoopDuration() const override { return duration_; }
    bool UsesTarget(const Object* target) const override;

    /// Places `child` at `time` seconds (negative counts as 0). False if refused.
    bool Insert(double time, std::shared_ptr<Tween> child);
    /// After everything so far.
    bool Append(std::shared_ptr<Tween> child);
    /// At the start of the last tween or interval added.
    bool Join(std::shared_ptr<Tween> child);
    /// Calls `callback` when the timeline passes `time` seconds (once per pass).
    bool InsertCallback(double time, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) {
        return InsertCallback(duration_, std::move(callback));
    }
    /// Waits `seconds` after everything so far.
    bool AppendInterval(double seconds);
    /// Moves everything so far `seconds` later.
    bool PrependInterval(double seconds);

  protected:
    void Render(int loop, double from, double to) override;
    void RewindToStart() override;
    void RestartPass() override;

  private:
    struct Item {
        double start;
        std::shared_ptr<Tween> tween;    // either a tween
        std::function<void()> callback;  // or a callback
    };

    /// Null when the sequence may change, else why not (logged and asserted by the caller).
    const char* WhyLocked() const;
    bool Refuse(const char* why) const;
    void Place(Item item);
    void PlayForward(double from, double to);
    void PlayBackward(double from, double to);
    void RewindChildren();

    std::vector<Item> items_;  // sorted by start; equal starts keep the order they were added in
    double duration_ = 0.0;
    double lastStart_ = 0.0;
};

}  // namespace fw
