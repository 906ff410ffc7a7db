/*
 * Finds bones by a linear search on their names.
 */
#include "engine/anim/pose.h"

namespace fw {

const Pose::Bone* Pose::Find(std::string_view bone) const {
    for (const Bone& b : bones_) {
        // An entry emptied by Clear counts as absent until a value is set again.
        if (b.name == bone && (b.rotationZ || b.position)) return &b;
    }
    return nullptr;
}

void Pose::Clear() {
    for (Bone& b : bones_) {
        b.rotationZ.reset();
        b.position.reset();
    }
}

Pose::Bone& Pose::Entry(std::string_view bone) {
    for (Bone& b : bones_) {
        if (b.name == bone) return b;
    }
    // The first value set for a name adds its entry.
    bones_.push_back({std::string(bone), std::nullopt, std::nullopt});
    return bones_.back();
}

}  // namespace fw
