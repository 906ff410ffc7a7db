/*
 * Drives components through their lifecycle and owns the scenes that hold them. Activation sends
 * Awake once, then OnEnable, which also registers behaviours for the frame loops and queues Start.
 * Destruction has two steps: Destroy marks things dead at once, and FlushDestroyed later sends
 * OnDisable and OnDestroy and frees the memory. The awoken_, enableSent_ and started_ flags on
 * each component keep messages paired and unrepeated, and are changed before the matching callback
 * runs because callbacks can re-enter the world.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <cassert>

#include "engine/object/behaviour.h"

namespace fw {
namespace {
World* g_current = nullptr;
}

World::World() {
    assert(!g_current && "only one World may be current");
    g_current = this;
    // The persistent scene takes the first slot and is never erased, so scenes_.back() falls back
    // to it when no other scene is loaded.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", true));
    persistent_ = scenes_.back().get();
}

World::~World() {
    // Loaded scenes go first, then the persistent one, each with its OnDisable and OnDestroy messages.
    while (scenes_.size() > 1) UnloadScene(scenes_.back().get());
    UnloadScene(persistent_);
    routines_.StopAll();
    // Cleared last, so that the messages sent by the unloads above can still reach
    // World::Current().
    g_current = nullptr;
}

World& World::Current() {
    assert(g_current && "no current World");
    return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

Scene* World::activeScene() const { return scenes_.back().get(); }

Scene* World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), false));
    return scenes_.back().get();
}

void World::UnloadScene(Scene* scene) {
    // Releases earlier requests first, so the loop below meets just the objects still in the
    // scene.
    FlushDestroyed();
    for (const auto& root : scene->roots()) {
        MarkSubtreeDestroyed(*root);
        Teardown(*root);
    }
    // Messages sent by Teardown may have called Destroy on objects of this scene. Those queued
    // pointers must be dealt with before the scene frees its objects, or they would dangle.
    FlushDestroyed();
    if (scene == persistent_) {
        persistent_->roots_.clear();
        return;
    }
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != scenes_.end()) scenes_.erase(it);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // A child is replaced by its topmost ancestor, so the whole tree moves with it.
    if (object->parentObject()) object = object->transform()->root();
    if (object->scene() == persistent_) return;
    std::unique_ptr<GameObject> self = object->DetachFromOwner();
    object->AttachTo(std::move(self), nullptr, persistent_);
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    assert(buildDepth_ > 0);
    // Nested builds just count: going from 2 to 1 activates nothing, going from 1 to 0 runs the
    // queue.
    if (--buildDepth_ > 0) return;
    // Awake may build more (a template inside an Awake): those run in this same loop.
    for (size_t i = 0; i < pendingBuild_.size(); ++i) {
        // An object can be queued several times, on creation and again for components attached
        // while it is active. Repeats are harmless, since awoken_ and enableSent_ stop a second
        // message.
        GameObject* o = pendingBuild_[i].Get();
        if (o && o->activeInHierarchy()) Activate(*o);
    }
    pendingBuild_.clear();
}

void World::OnObjectCreated(GameObject& o) {
    ++objectCount_;
    if (building()) pendingBuild_.emplace_back(&o);
}

void World::OnAttached(Component& c) {
    GameObject& o = *c.gameObject();
    // On an inactive object the component waits; Activate sends its Awake later.
    if (!o.activeInHierarchy()) return;
    if (building()) {
        pendingBuild_.emplace_back(&o);
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Checked afresh because Awake may have destroyed or disabled the component or deactivated its
    // object.
    if (c.IsAlive() && c.enabled_ && o.activeInHierarchy()) EnableComponent(c);
}

void World::Activate(GameObject& o) {
    if (building()) {
        pendingBuild_.emplace_back(&o);
        return;
    }
    // Goes by index because an Awake or OnEnable may add components and reallocate the vector.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!c.IsAlive()) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (!o.activeInHierarchy_) return;  // Awake deactivated its own object
        if (c.IsAlive() && c.enabled_) EnableComponent(c);
    }
}

void World::Deactivate(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        DisableComponent(c);
        // DisableComponent does not touch routines, so they are stopped here, for disabled
        // behaviours too.
        if (c.IsBehaviour()) routines_.StopOwner(&static_cast<Behaviour&>(c));
    }
}

void World::EnableComponent(Component& c) {
    if (c.enableSent_) return;
    c.enableSent_ = true;
    if (c.IsBehaviour()) Register(c);
    c.OnEnable();
    // Start is sent once in a component's life, so enabling it again after Start queues nothing.
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void World::DisableComponent(Component& c) {
    if (!c.enableSent_) return;
    c.enableSent_ = false;
    Unregister(c);
    c.OnDisable();
}

void World::Register(Component& c) {
    if (c.registryIndex_ >= 0) return;
    c.registryIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&c);
}

void World::Unregister(Component& c) {
    if (c.registryIndex_ < 0) return;
    // The slot is emptied, not erased, because EachLive may be running over the list by index.
    // FlushDestroyed closes the gaps later.
    behaviours_[static_cast<size_t>(c.registryIndex_)] = nullptr;
    c.registryIndex_ = -1;
    ++nullSlots_;
}

void World::RunPendingStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        // A Start may enable other components, which append to pendingStart_. Swapping keeps this
        // loop's vector stable, and the outer loop starts the newcomers in the same call.
        batch.swap(pendingStart_);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->started_ || !c->enableSent_) continue;  // a disabled one is queued again on enable
            c->started_ = true;
            c->Start();
        }
    }
}

// Visits the registered behaviours while iterating_ forbids a flush. Slots emptied and components
// destroyed during the pass are skipped. The cast holds because EnableComponent registers
// behaviours alone.
template <class Fn>
void World::EachLive(Fn&& fn, bool startedOnly) {
    ++iterating_;
    // Behaviours enabled during the loop are appended and wait for the next frame (they need Start first).
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && c->IsAlive() && (c->started_ || !startedOnly)) fn(static_cast<Behaviour&>(*c));
    }
    --iterating_;
}

void World::FixedUpdateAll() {
    EachLive([](Behaviour& b) { b.FixedUpdate(); }, true);
}
void World::UpdateAll() {
    EachLive([](Behaviour& b) { b.Update(); }, true);
}
void World::LateUpdateAll() {
    EachLive([](Behaviour& b) { b.LateUpdate(); }, true);
}
void World::ForEachBehaviour(const std::function<void(Behaviour&)>& fn) { EachLive(fn, false); }

// The application's lifecycle reaches every enabled behaviour, started or not: the operating system may
// pause the game before its first frame, and the save on pause must not be missed.
void World::BroadcastApplicationPause(bool paused) {
    EachLive([paused](Behaviour& b) { b.OnApplicationPause(paused); }, false);
}
void World::BroadcastApplicationQuit() {
    EachLive([](Behaviour& b) { b.OnApplicationQuit(); }, false);
}

GameObject* World::Find(std::string_view name, bool includeInactive) const {
    // The persistent scene comes first, so its objects win over others of the same name.
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots()) {
            GameObject* found = nullptr;
            root->Walk(includeInactive, [&](const GameObject& o) {
                if (o.name() == name) found = const_cast<GameObject*>(&o);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void Destroy(Object* object) {
    if (World* world = World::CurrentOrNull()) world->Destroy(object);
}

void World::Destroy(Object* object) {
    // A second request for the same object is ignored, so it is queued once.
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<GameObject*>(object)) {
        MarkSubtreeDestroyed(*o);
        destroyedObjects_.push_back(o);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || c == c->transform()) return;  // a transform goes only with its game object
    c->MarkDestroyed();
    if (c->IsBehaviour()) routines_.StopOwner(static_cast<Behaviour*>(c));
    destroyedComponents_.push_back(c);
}

// Sends no messages and frees nothing; it stops the routines and makes the subtree dead at once
// for the IsAlive checks elsewhere.
void World::MarkSubtreeDestroyed(GameObject& o) {
    for (auto& c : o.components_) {
        if (c->IsBehaviour()) routines_.StopOwner(static_cast<Behaviour*>(c.get()));
        c->MarkDestroyed();
    }
    o.MarkDestroyed();
    for (auto& child : o.children_) MarkSubtreeDestroyed(*child);
}

// Safe to repeat, because each flag is cleared before its message goes out. A component that never
// had Awake gets no OnDestroy.
void World::TeardownComponent(Component& c) {
    if (c.enableSent_) {
        c.enableSent_ = false;
        Unregister(c);
        c.OnDisable();
    }
    Unregister(c);
    if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
    }
}

void World::Teardown(GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) TeardownComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) Teardown(*o.children_[i]);
}

void World::FlushDestroyed() {
    assert(iterating_ == 0 && "the object tree is released only between frame phases");
    if (GameObject::walking()) {
        // Releasing now would free what the walk is reading; the next flush releases them.
        GameObject::AssertNotWalking();
        return;
    }
    // Teardown messages may destroy more, so this repeats until both lists stay empty.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        std::vector<Component*> components;
        components.swap(destroyedComponents_);
        // Components go before objects: freeing an object first would free components still listed
        // here.
        for (Component* c : components) {
            TeardownComponent(*c);
            auto& list = c->gameObject()->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }

        std::vector<GameObject*> objects;
        objects.swap(destroyedObjects_);
        // Only the topmost destroyed objects are released; their subtrees go with them. Decided before
        // anything is freed, while every pointer in the list is still valid.
        std::vector<GameObject*> tops;
        for (GameObject* o : objects) {
            // If a child is destroyed and then its parent, both are queued. The child's parent is
            // dead, so just the parent is kept, and the child is freed with it.
            if (!o->parentObject() || o->parentObject()->IsAlive()) tops.push_back(o);
        }
        // All messages go out before anything is freed, so an OnDestroy can still read another
        // object of the same batch.
        for (GameObject* o : tops) Teardown(*o);
        for (GameObject* o : tops) o->DetachFromOwner().reset();
    }
    if (nullSlots_ > 0 && iterating_ == 0) {
        // Removal keeps the registration order, and the stored indices are then rewritten: A,
        // null, B becomes A, B, and B's index drops from 2 to 1.
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->registryIndex_ = static_cast<int>(i);
        nullSlots_ = 0;
    }
}

}  // namespace fw
