#pragma once
#include <string>
#include <vector>

#include "app/driver/object_path.h"

namespace fw {
class GameObject;
class Scene;
class World;
}  // namespace fw

namespace fletchwold {

/// Finds the objects the driver's paths name. Inactive objects are found too (so a script can wait for
/// them to show); objects destroyed this frame are not.
class ObjectFinder {
  public:
    /// The scenes in the order paths search them: the loaded scenes (the one shown first), then the
    /// persistent scene.
    static std::vector<fw::Scene*> SearchOrder(const fw::World& world);

    /// The first object, in hierarchy order, whose chain of names matches the path: the first name at any
    /// depth, each next one at any depth below the previous match. When the first candidate for a name
    /// has nothing matching the rest below it, later candidates are tried; a name with "@N" stands for
    /// its N-th candidate only (counted over every scene in search order for the first name). Null
    /// when nothing matches.
    static fw::GameObject* Resolve(const fw::World& world, const ObjectPath& path);

    /// Every object with exactly that name, in search order.
    static std::vector<fw::GameObject*> FindAll(const fw::World& world, const std::string& name);

    /// The names from the root down to the object, joined by '/' ("Canvas/DialogTower/ButtonUpgrade").
    static std::string FullPath(const fw::GameObject& object);
};

}  // namespace fletchwold
