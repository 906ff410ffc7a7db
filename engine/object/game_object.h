#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"

namespace fw {

class Scene;

/// A node of a scene: a name, tag and layer, an active flag, a Transform, components and children.
/// Owned by its parent (or by its scene when it is a root); create with Create, remove with Destroy.
class GameObject final : public Object {
  public:
    /// Creates an active game object under `parent`, or at the root of the active scene when parent is null.
    /// The returned pointer is owned by the tree; keep a Ref to hold on to it.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    /// As Create, with a transform of a derived kind (the UI's RectTransform).
    static GameObject* Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activation sends Awake (first time) and OnEnable through the subtree; deactivation sends OnDisable
    /// and stops the routines of the subtree's behaviours.
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    /// The template this object was made from ("Prefabs/Arrow"), empty if it was built by hand.
    const std::string& templatePath() const { return templatePath_; }
    void SetTemplatePath(std::string path) { templatePath_ = std::move(path); }

    /// Adds a component; it is awakened at once when the object is active (and not inside a template or
    /// scene build, which awakens everything when complete).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    /// The first component of class T on this object, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        }
        return out;
    }
    /// Depth-first, this object first; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject()) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const;

    /// Visits this object and its descendants depth-first in sibling order while `visit` returns true.
    /// Inactive subtrees are skipped unless includeInactive. The tree is locked while a walk runs (see
    /// WalkLock): `visit` may read anything and request a Destroy (deferred as always), but creating,
    /// moving or releasing objects is a debug assertion, and in a release build a child added meanwhile is
    /// visited or not without any memory being touched after it is freed.
    template <class Fn>
    bool Walk(bool includeInactive, Fn&& visit) const {
        const WalkLock lock;
        return WalkLocked(includeInactive, visit);
    }

    /// Held by anything that iterates over the object tree (Walk, the interface's own walker): while one
    /// is held the tree's shape must not change. Nested walks hold one each. Main thread only.
    class WalkLock {
      public:
        WalkLock() { ++walkDepth_; }
        ~WalkLock() { --walkDepth_; }
        WalkLock(const WalkLock&) = delete;
        WalkLock& operator=(const WalkLock&) = delete;
    };
    /// True while a walk is in progress; the tree's mutators assert it is false.
    static bool walking() { return walkDepth_ > 0; }

  private:
    friend class Transform;
    template <class Fn>
    bool WalkLocked(bool includeInactive, Fn& visit) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return true;
        if (!visit(*this)) return false;
        // By index, re-reading the size: a vector that grows under a range-for frees the storage it reads.
        for (size_t i = 0; i < children_.size(); ++i) {
            if (!children_[i]->WalkLocked(includeInactive, visit)) return false;
        }
        return true;
    }
    /// Asserts (debug builds) that no walk is iterating over the tree about to change.
    static void AssertNotWalking();

    friend class World;
    friend class Scene;
    GameObject(std::string name, std::unique_ptr<Transform> transform);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene);
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    std::string tag_ = "Untagged";
    std::string templatePath_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;  // also components_[0]
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    static inline int walkDepth_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace fw
