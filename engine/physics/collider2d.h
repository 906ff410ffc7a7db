#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/bounds2d.h"

namespace fw {

class PhysicsBody;
class PhysicsSystem;
class Rigidbody2D;
class Transform;

/// Base of the 2D colliders: a shape in the physics world, on the layer of its game object.
///
/// Under a Rigidbody2D (on its own object or an ancestor) the shape becomes part of that body. Without
/// one the collider gets a static body of its own that follows its transform. Shapes take the
/// transform's scale (a negative x scale mirrors them) from the moment they are made, and are remade
/// when the scale of the body's transform changes. A disabled or inactive collider is not in the
/// world at all. A change of its object's layer takes effect at the next physics step.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    /// A trigger reports overlaps (OnTriggerEnter2D / OnTriggerExit2D) and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Centre of the shape in the collider's local space.
    const glm::vec2& offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset);

    /// The rigidbody whose body holds this shape, or null (no rigidbody, or not in the world).
    Rigidbody2D* attachedRigidbody() const { return rigidbody_.Get(); }
    /// World box around the shape; a zero box at the transform's position when not in the world.
    Bounds2D bounds() const;

    void Inspect(InspectWriter& out) const override;

  protected:
    Collider2D();

    /// Where a shape's points land in the body they are added to.
    class ShapeFrame {
      public:
        ShapeFrame(const PhysicsBody& body, const Transform& transform, const glm::vec2& offset);
        /// A point of the collider's local space (before the offset) in body coordinates.
        glm::vec2 Point(const glm::vec2& local) const;
        /// Scale of a radius: the larger of the transform's axis scales.
        float radiusScale() const { return radiusScale_; }

      private:
        const PhysicsBody& body_;
        const Transform& transform_;
        glm::vec2 offset_;
        float radiusScale_;
    };

    /// Adds the collider's shapes through AddPolygon / AddCircle.
    virtual void AddShapes(const ShapeFrame& frame) = 0;
    /// A convex polygon of up to b2_maxPolygonVertices points in body coordinates. Degenerate polygons
    /// (too small or flat for the physics engine) are left out.
    void AddPolygon(const std::vector<glm::vec2>& points);
    /// A circle in body coordinates; a radius too small for the physics engine leaves it out.
    void AddCircle(const glm::vec2& center, float radius);
    /// Remakes the shapes after a change of size or points; nothing when not in the world.
    void RebuildShapes();

    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }

  private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;

    bool attached() const { return system_ != nullptr; }
    /// Refilters the shapes if the game object's layer changed since they were made.
    void FollowLayer();
    /// Joins the nearest simulated rigidbody at or above this object, else a static body of its own.
    void Attach();
    /// Leaves the world: fixtures, own body and handle go.
    void Detach();
    void CreateFixtures();
    void DestroyFixtures();
    Rigidbody2D* FindAttachableRigidbody() const;
    void AddFixture(const b2Shape& shape);

    bool isTrigger_ = false;
    glm::vec2 offset_{0.0f};
    int layer_ = 0;                    // the layer the fixtures carry
    PhysicsSystem* system_ = nullptr;  // set while in the world; the system clears it if it goes first
    uintptr_t handle_ = 0;
    std::unique_ptr<PhysicsBody> ownBody_;
    PhysicsBody* target_ = nullptr;  // ownBody_ or the rigidbody's; a rigidbody detaches us before it goes
    Ref<Rigidbody2D> rigidbody_;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace fw
