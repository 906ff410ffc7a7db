#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "platform/json/json_value.h"

namespace fw {
class GameObject;
class World;
}  // namespace fw

namespace fletchwold {

/// What the driver tells about objects: `get` fields, `tree` nodes, `inspect` components and where an
/// object is on screen.
class ObjectReader {
  public:
    /// name, active, visible, children, world, scale always; text, sprite, alpha, value, fill,
    /// interactable and rect when the object has what they describe.
    static JsonValue Fields(const fw::GameObject& object);
    /// {name, active, children: [...]} for the object and everything below it.
    static JsonValue Tree(const fw::GameObject& object);
    /// The roots of every scene in search order (the shown scene first, then the persistent one).
    static JsonValue Tree(const fw::World& world);
    /// {class: {field: value}} for every component; a class met twice gets "#2", "#3" after its name.
    static JsonValue Inspect(const fw::GameObject& object);
    /// The object's rectangle in screen pixels (x, y, w, h; origin top-left): its interface rectangle, or
    /// the bounds of its sprite through the main camera. None when it has neither (or no camera).
    static std::optional<glm::vec4> ScreenRect(const fw::GameObject& object);
};

}  // namespace fletchwold
