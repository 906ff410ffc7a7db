#pragma once
#include <glm/glm.hpp>

namespace fw {

enum class PointerEventKind { Press, Move, Release };

/// One pointer event as the app (or the automation driver) reports it. Finger 0 is the primary pointer:
/// the mouse, or the first finger on a touch screen; other ids are further fingers.
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Press;
    glm::vec2 position{0.0f};  ///< screen pixels, origin top-left, y down
    int fingerId = 0;
};

}  // namespace fw
