#pragma once
#include <glm/glm.hpp>

namespace fw {

class GameObject;

/// Finds what a world press lands on: the collider under the screen pixel, seen through the main camera.
class WorldPointerPicker {
  public:
    /// The game object of the nearest collider (triggers included) under a screen pixel (origin top-left),
    /// or null when there is no main camera or no collider there.
    static GameObject* Pick(const glm::vec2& screen);
};

}  // namespace fw
