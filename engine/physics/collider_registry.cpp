/*
 * Hands out slot numbers plus one, reusing the most recently released first: with three slots
 * filled and none free, the next handle is 4.
 */
#include "engine/physics/collider_registry.h"

namespace fw {

uintptr_t ColliderRegistry::Acquire(Collider2D& collider) {
    if (!free_.empty()) {
        const uintptr_t handle = free_.back();
        free_.pop_back();
        slots_[handle - 1] = &collider;
        return handle;
    }
    slots_.push_back(&collider);
    return slots_.size();
}

void ColliderRegistry::Release(uintptr_t handle) {
    if (handle == 0 || handle > slots_.size()) return;
    // Cleared so that Find returns null for this handle until Acquire reuses the slot.
    slots_[handle - 1] = nullptr;
    free_.push_back(handle);
}

Collider2D* ColliderRegistry::Find(uintptr_t handle) const {
    return (handle == 0 || handle > slots_.size()) ? nullptr : slots_[handle - 1];
}

}  // namespace fw
