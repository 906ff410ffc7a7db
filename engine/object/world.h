#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/scene.h"
#include "engine/time/routine_scheduler.h"

namespace fw {

class Behaviour;

/// The object runtime: the loaded scenes, the list of behaviours that get per-frame messages, pending
/// Start calls and deferred destruction. One World is current at a time (the Engine's, or a test's).
/// Main thread only.
///
/// The tree changes at one point per frame: destroyed objects are released by FlushDestroyed at the end
/// of the frame, so Update loops never see freed objects.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world; asserts that one exists.
    static World& Current();
    static World* CurrentOrNull();

    /// The scene whose objects survive scene loads (always present).
    Scene* persistentScene() const { return persistent_; }
    /// The scene that new root objects go to: the last loaded non-persistent scene, else the persistent one.
    Scene* activeScene() const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    /// Adds an empty scene that becomes the active one.
    Scene* CreateScene(std::string name);
    /// Destroys every object of the scene at once (OnDisable, OnDestroy) and removes it.
    void UnloadScene(Scene* scene);
    /// Moves a root object (and its subtree) to the persistent scene.
    void DontDestroyOnLoad(GameObject* object);

    /// While a template or a scene is being built, Awake and OnEnable wait; they run when the outermost
    /// build ends, in creation order, so Awake sees the complete tree.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    /// Frame phases used by the Engine.
    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    /// Calls fn on every live, active-and-enabled behaviour (started or not), in registration order.
    void ForEachBehaviour(const std::function<void(Behaviour&)>& fn);
    /// Releases everything destroyed this frame.
    void FlushDestroyed();

    /// The application's lifecycle, delivered to every active-and-enabled behaviour, even before its Start.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    /// The first object with that name in any loaded scene (active objects only unless includeInactive),
    /// searched scene by scene, depth-first.
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : scenes_) {
            for (const auto& root : scene->roots()) {
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& scene : scenes_) {
            for (const auto& root : scene->roots()) {
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
            }
        }
        return out;
    }

    /// Requests destruction (see fw::Destroy).
    void Destroy(Object* object);

    /// The timed routines of every behaviour.
    RoutineScheduler& routines() { return routines_; }

    /// Number of live game objects, for tests and soak checks.
    size_t objectCount() const { return objectCount_; }

  private:
    friend class GameObject;
    friend class Component;

    void OnAttached(Component& c);
    void OnObjectCreated(GameObject& o);
    void OnObjectReleased() { --objectCount_; }
    void Activate(GameObject& o);
    void Deactivate(GameObject& o);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);
    void MarkSubtreeDestroyed(GameObject& o);
    void Teardown(GameObject& o);
    void TeardownComponent(Component& c);
    template <class Fn>
    void EachLive(Fn&& fn, bool startedOnly);

    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistent_ = nullptr;
    std::vector<Component*> behaviours_;  // slots become null when unregistered; compacted per frame
    size_t nullSlots_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingBuild_;
    std::vector<GameObject*> destroyedObjects_;  // marked dead, released at FlushDestroyed
    std::vector<Component*> destroyedComponents_;
    int buildDepth_ = 0;
    int iterating_ = 0;
    size_t objectCount_ = 0;
};

/// RAII form of World::BeginBuild / EndBuild.
class BuildScope {
  public:
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace fw
