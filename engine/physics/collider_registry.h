#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace fw {

class Collider2D;

/// The handles that fixtures carry in their user data instead of a pointer: a slot number (plus one, so
/// 0 means none) in this table. A collider takes a handle when it makes its fixtures and gives it back
/// after destroying them, so a live fixture always names a live collider. Main thread only.
class ColliderRegistry {
  public:
    uintptr_t Acquire(Collider2D& collider);
    /// 0 is ignored.
    void Release(uintptr_t handle);
    /// The collider behind a handle, or null.
    Collider2D* Find(uintptr_t handle) const;
    Collider2D* Find(b2Fixture& fixture) const { return Find(fixture.GetUserData().pointer); }
    /// Every registered collider (null slots included), for teardown.
    const std::vector<Collider2D*>& slots() const { return slots_; }

  private:
    std::vector<Collider2D*> slots_;
    std::vector<uintptr_t> free_;
};

}  // namespace fw
