#pragma once
#include <memory>

#include "engine/tween/tween_handle_base.h"

namespace fw {

/// A caller's handle to a tween (a value tween or a sequence), as returned by Tweens::To and the
/// DOMove-style helpers. Empty by default. See TweenHandleBase.
class TweenHandle : public TweenHandleBase<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenHandleBase(std::move(tween)) {}
    /// Any other handle (a Sequence) seen as a plain tween, for instance to nest it in a sequence.
    template <class Other>
    TweenHandle(const TweenHandleBase<Other>& other) : TweenHandleBase(other.Live()) {}
};

}  // namespace fw
