#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace fw {

class GameObject;
class Transform;

/// Templates ("prefabs"): registered builders that make a fresh object tree, named by resource path
/// ("Prefabs/Arrow"). Instantiating runs the builder inside a build scope, so Awake sees the whole tree.
class Templates {
  public:
    /// Builds the tree under `parent` (null: the root of the active scene) and returns its root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    static void Register(const std::string& path, Builder builder);
    static bool Exists(const std::string& path);
};

/// Makes a copy of a template under `parent` (null: at the root of the active scene), keeping the
/// template's local placement. Returns null (and logs nothing) for an unknown path.
GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
/// As above, placed at a world position and rotation.
GameObject* Instantiate(const std::string& path, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
/// A copy of a live object: a fresh build of its template with its placement (local position, rotation,
/// scale, active flag). Null when the object was not made from a template.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

/// Typed form: the copy's component of class T (null if it has none).
template <class T>
T* InstantiateAs(const std::string& path, Transform* parent = nullptr);

}  // namespace fw

#include "engine/object/game_object.h"

template <class T>
T* fw::InstantiateAs(const std::string& path, Transform* parent) {
    GameObject* o = Instantiate(path, parent);
    return o ? o->GetComponent<T>() : nullptr;
}
