#pragma once
#include "engine/tween/tween_handle.h"

namespace fw {

class Camera;

/// Zooms `camera` to the orthographic `size` (half the view height in world units) over `duration`
/// seconds. Targets the camera: it dies with it and Tweens::Kill(camera) stops it. A null camera gives
/// an empty handle.
TweenHandle DOOrthoSize(Camera* camera, float size, float duration);

}  // namespace fw
