#pragma once
#include <functional>
#include <memory>

#include "engine/tween/sequence_tween.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_handle_base.h"

namespace fw {

/// A caller's handle to a sequence made by Tweens::CreateSequence(): tweens and callbacks on one
/// timeline, with the set-up and control of any tween (delay, loops and yoyo, unscaled time, kill...).
/// Build it in the frame it is made, before it plays; see SequenceTween for what it refuses. A tween
/// added to a sequence belongs to it from then on: its own handle still reads it, but Pause, Play and
/// Complete on it are ignored and Kill only skips it.
class Sequence : public TweenHandleBase<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<SequenceTween> sequence) : TweenHandleBase(std::move(sequence)) {}

    /// After everything added so far.
    Sequence& Append(const TweenHandle& tween) {
        return Edit([&](SequenceTween& s) { s.Append(tween.Live()); });
    }
    /// Beside the last tween or interval added, starting with it (after an interval: with the interval).
    Sequence& Join(const TweenHandle& tween) {
        return Edit([&](SequenceTween& s) { s.Join(tween.Live()); });
    }
    /// At `seconds` on the timeline.
    Sequence& Insert(float seconds, const TweenHandle& tween) {
        return Edit([&](SequenceTween& s) { s.Insert(seconds, tween.Live()); });
    }
    /// A pause after everything added so far.
    Sequence& AppendInterval(float seconds) {
        return Edit([=](SequenceTween& s) { s.AppendInterval(seconds); });
    }
    /// A pause before everything added so far.
    Sequence& PrependInterval(float seconds) {
        return Edit([=](SequenceTween& s) { s.PrependInterval(seconds); });
    }
    /// Called once per pass when the timeline reaches the end of everything added so far.
    Sequence& AppendCallback(std::function<void()> fn) {
        return Edit([&](SequenceTween& s) { s.AppendCallback(std::move(fn)); });
    }
    /// Called once per pass when the timeline reaches `seconds`.
    Sequence& InsertCallback(float seconds, std::function<void()> fn) {
        return Edit([&](SequenceTween& s) { s.InsertCallback(seconds, std::move(fn)); });
    }

  private:
    template <class Fn>
    Sequence& Edit(Fn&& fn) {
        return Apply([&](Tween& t) { fn(static_cast<SequenceTween&>(t)); });
    }
};

}  // namespace fw
