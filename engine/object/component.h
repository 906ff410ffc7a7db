#pragma once
#include <string>
#include <vector>

#include "engine/object/inspect_writer.h"
#include "engine/object/object.h"

namespace fw {

class GameObject;
class Transform;

/// Something attached to a game object. Owned by its game object; hold it elsewhere through a Ref.
///
/// Lifecycle messages (all on the main thread, never after Destroy was called on it):
/// - Awake: once, when its game object is first active in the hierarchy (after the whole template or scene
///   that created it has been built);
/// - OnEnable / OnDisable: whenever it becomes active-and-enabled or stops being so;
/// - Start: once, just before its first frame (behaviours only get per-frame messages, see Behaviour);
/// - OnDestroy: once, at the end of the frame in which it (or its game object) was destroyed, if it was
/// awake.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    /// Enabling or disabling sends OnEnable / OnDisable when the game object is active in the hierarchy.
    void SetEnabled(bool enabled);
    /// True when enabled and its game object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    /// The class name shown by inspection tools (the driver's `inspect`).
    virtual std::string TypeName() const;
    /// Publishes the component's state for inspection; the default publishes nothing.
    virtual void Inspect(InspectWriter&) const {}

    /// Whether this component receives per-frame messages (behaviours do).
    virtual bool IsBehaviour() const { return false; }

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // OnEnable delivered and not yet matched by OnDisable
    int registryIndex_ = -1;   // slot in the world's behaviour list, -1 when not registered
};

}  // namespace fw
