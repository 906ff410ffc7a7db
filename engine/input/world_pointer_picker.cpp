/*
 * Turns a screen pixel into a world point, drops its z, and returns the owner of whatever collider
 * the 2D physics query reports at that x and y.
 */
#include "engine/input/world_pointer_picker.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"

namespace fw {

GameObject* WorldPointerPicker::Pick(const glm::vec2& screen) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return nullptr;
    const glm::vec3 world = camera->ScreenToWorldPoint({screen, 0.0f});
    Collider2D* collider = Physics2D::OverlapPoint({world.x, world.y});
    return collider ? collider->gameObject() : nullptr;
}

}  // namespace fw
