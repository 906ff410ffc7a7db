#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace fw {
class GameObject;
class Transform;
}  // namespace fw

namespace fletchwold {

/// Keeps inactive copies of templates and hands them out again, so objects that come and go quickly
/// (the weapons' bullets) are not built and destroyed every time. The pools live for the whole run,
/// across scene loads; a pooled object destroyed with its scene is skipped. Main thread only.
class KelvoPool {
  public:
    /// Initial capacity of a pool made on the fly by Spawn.
    static constexpr int DEFAULT_POOL_SIZE = 3;

    class Pool;

    /// Put on every object a pool creates: the pool that owns it.
    class PoolMember : public fw::Component {
      public:
        Pool* myPool = nullptr;
        std::string TypeName() const override { return "PoolMember"; }
    };

    /// The inactive copies of one template.
    class Pool {
      public:
        Pool(std::string templatePath, int initialQty);
        /// An active copy under `parent` (local placement kept): a waiting one, else a new one named
        /// "<template name> (<n>)".
        fw::GameObject* Spawn(fw::Transform* parent);
        /// Deactivates the object, stops its animations (without completing them) and keeps it.
        void Despawn(fw::GameObject* obj);

      private:
        int nextId = 1;
        std::vector<fw::Ref<fw::GameObject>> inactive;
        std::string prefab;
    };

    /// Makes the dictionary, and a pool for `prefab` (a template path) if it has none. Creates no object.
    static void Init(const std::string& prefab, int qty);
    /// Init, then `qty` objects taken and given back, so that they wait ready.
    static void Preload(const std::string& prefab, fw::Transform* parent, int qty);
    /// An active copy of `prefab` under `parent`; null for an unknown template.
    static fw::GameObject* Spawn(const std::string& prefab, fw::Transform* parent);
    /// Back to its pool, or destroyed when no pool made it.
    static void Despawn(fw::GameObject* obj);

  private:
    static std::unique_ptr<std::map<std::string, std::unique_ptr<Pool>>> pools;
};

}  // namespace fletchwold
