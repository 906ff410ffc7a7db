#pragma once
#include <string>

#include "engine/object/game_object.h"

namespace fw {

class RectTransform;

/// Making interface objects.
class UI {
  public:
    /// An active game object with a RectTransform under `parent` (null: the active scene's root), local
    /// values kept. Owned by the tree, like GameObject::Create.
    static GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// The RectTransform of an interface object, or null for a plain one.
    static RectTransform* RectOf(const GameObject* object);
};

}  // namespace fw
