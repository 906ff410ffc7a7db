/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the list of
 * enabled cameras from which the main one is picked. The view's size gives one scale, the matrix
 * is built on that scale, and both point conversions go through the matrix, so they agree. Nothing
 * is cached: each call reads the screen size and the transform again.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace fw {

namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

glm::vec2 ScreenCentre() { return glm::vec2(Screen::width(), Screen::height()) * 0.5f; }

}  // namespace

void Camera::SetOrthographicSize(float size) { orthographicSize_ = std::max(size, 0.001f); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* camera : enabledCameras()) {
        if (!camera->IsAlive()) continue;
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
        if (first == nullptr) first = camera;
    }
    return first;
}

float Camera::pixelsPerUnit() const {
    // The smaller scale wins, so both the height and the minimum width fit. With size 5 and
    // minimum aspect 1.5 on an 800 x 800 screen, the height allows 80 pixels per unit but the
    // width only 53.3, so the view becomes 15 x 15 units.
    const float byHeight = Screen::height() / (2.0f * orthographicSize_);
    if (minimumAspect_ <= 0.0f) return byHeight;
    return std::min(byHeight, Screen::width() / (2.0f * orthographicSize_ * minimumAspect_));
}

glm::vec2 Camera::viewSize() const { return glm::vec2(Screen::width(), Screen::height()) / pixelsPerUnit(); }

glm::mat3 Camera::worldToScreenMatrix() const {
    const glm::vec3 position = transform()->position();
    const float angle = glm::radians(transform()->eulerAngles().z);
    const float scale = pixelsPerUnit();
    // Undo the camera's turn, scale to pixels with y flipped, then move the origin to the screen centre.
    const float c = std::cos(angle) * scale, s = std::sin(angle) * scale;
    // glm takes columns, so these are the images of the world's x and y axes. Unturned at 72
    // pixels per unit, one unit up becomes (0, -72).
    const glm::mat3 turnAndScale(glm::vec3(c, s, 0.0f), glm::vec3(s, -c, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec2 centre = ScreenCentre();
    const glm::vec3 offset = turnAndScale * glm::vec3(-position.x, -position.y, 0.0f);
    glm::mat3 m = turnAndScale;
    m[2] = glm::vec3(centre.x + offset.x, centre.y + offset.y, 1.0f);
    return m;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 screen = worldToScreenMatrix() * glm::vec3(world.x, world.y, 1.0f);
    return {screen.x, screen.y, world.z - transform()->position().z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec3 world = glm::inverse(worldToScreenMatrix()) * glm::vec3(screen.x, screen.y, 1.0f);
    return {world.x, world.y, transform()->position().z + screen.z};
}

void Camera::Inspect(InspectWriter& writer) const {
    writer.Field("orthographicSize", orthographicSize_);
    writer.Field("minimumAspect", minimumAspect_);
    const glm::vec2 view = viewSize();
    writer.Field("viewWidth", view.x);
    writer.Field("viewHeight", view.y);
}

// Erasing a camera that is no longer listed does nothing, so this may follow an earlier OnDisable;
// it keeps a destroyed camera out of the list.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() { enabledCameras().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = enabledCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

}  // namespace fw
