#pragma once

namespace fw {

/// How a rotation tween turns from the current Euler angles to the target angles.
enum class RotateMode {
    Fast,           ///< the shortest way on each axis, never more than 180 degrees
    FastBeyond360,  ///< the literal difference of the angles: from 0 to 360 turns once, to 720 twice
};

}  // namespace fw
