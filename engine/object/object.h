#pragma once
#include <memory>
#include <string>

namespace fw {

class Object;

namespace detail {
/// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object;
};
}  // namespace detail

/// Base of everything a Ref can point at: game objects and their components.
/// Copying is disabled; ownership lies with the object tree (see GameObject).
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False from the moment Destroy is called on the object (or its game object or an ancestor).
    bool IsAlive() const { return life_->object != nullptr; }

    /// The token a Ref holds; empty once the object is destroyed.
    const std::shared_ptr<detail::LifeToken>& LifeToken() const { return life_; }

  protected:
    /// Empties every Ref to this object. Called by the runtime when destruction is requested.
    void MarkDestroyed() { life_->object = nullptr; }
    friend class World;

  private:
    std::shared_ptr<detail::LifeToken> life_;
};

/// Requests the destruction of a game object (with its subtree) or of a component. Every Ref to it reads
/// empty at once and it receives no further per-frame messages; the memory is released at the end of the
/// frame, after OnDisable and OnDestroy. Null or already destroyed objects are ignored.
void Destroy(Object* object);

}  // namespace fw
