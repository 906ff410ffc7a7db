/*
 * Builds game objects and keeps tree ownership, scene pointers and cached active flags consistent.
 * Create reports the new object to the World, hands its unique_ptr to a parent or scene through
 * AttachTo, and only then refreshes activity, which may run messages. DetachFromOwner and AttachTo
 * are the two halves of a move: the pointer returned by the first must reach the second, or the
 * subtree is destroyed.
 */
#include "engine/object/game_object.h"

#include <algorithm>
#include <cassert>

#include "engine/object/scene.h"
#include "engine/object/world.h"

namespace fw {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    transform_ = transform.get();
    transform_->gameObject_ = this;
    transform_->awoken_ = true;  // a transform has no messages of its own
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first (they may read their parent while going), then the components.
    children_.clear();
    components_.clear();
    if (World* world = World::CurrentOrNull()) world->OnObjectReleased();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    World& world = World::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    // Taken before `owned` is moved from; it stays valid because only the ownership moves, not the
    // object.
    GameObject* raw = owned.get();
    world.OnObjectCreated(*raw);
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    raw->AttachTo(std::move(owned), parentObject, parentObject ? parentObject->scene() : world.activeScene());
    // The cached flag starts false, so an active parent makes this a false-to-true change that
    // calls World::Activate, while an inactive one sends nothing.
    raw->RefreshActiveInHierarchy(parentObject ? parentObject->activeInHierarchy() : true);
    return raw;
}

GameObject* GameObject::parentObject() const { return parent_; }

void GameObject::AssertNotWalking() {
    assert(!walking() &&
           "the object tree changed during GameObject::Walk: collect what to change, then change it");
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    // Called last, so the World sees a component that is already stored and linked to its game
    // object.
    World::Current().OnAttached(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive && IsAlive();
    // An unchanged flag ends the descent, since children depend on their ancestors only through
    // this value.
    if (now == activeInHierarchy_) return;
    // Stored before the World is told, so code run by that call reads the new state.
    activeInHierarchy_ = now;
    World& world = World::Current();
    if (now) {
        world.Activate(*this);
    } else {
        world.Deactivate(*this);
    }
    // Messages may add children (already placed correctly) or change this object's state again.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy(activeInHierarchy_);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    AssertNotWalking();
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != siblings.end());
    // Ownership leaves the slot before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene) {
    AssertNotWalking();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene->roots_.push_back(std::move(self));
    }
    SetSceneRecursive(scene);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

}  // namespace fw
