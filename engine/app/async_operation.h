#pragma once

namespace fw {

/// Progress of a scene load, polled by routines: isDone turns true the frame after the load was asked
/// for (loads take effect at the end of a frame).
struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

}  // namespace fw
