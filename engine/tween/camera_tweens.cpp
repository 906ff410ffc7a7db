#include "engine/tween/camera_tweens.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace fw {

TweenHandle DOOrthoSize(Camera* camera, float size, float duration) {
    if (!camera) return {};
    // The raw camera is safe here: the tween targets it, so nothing runs once the camera is gone.
    Camera* c = camera;
    return Tweens::To([c] { return c->orthographicSize(); }, [c](float s) { c->SetOrthographicSize(s); },
                      size, duration)
        .SetTarget(c);
}

}  // namespace fw
