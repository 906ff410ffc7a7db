#pragma once
#include <box2d/box2d.h>

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/object/component.h"

namespace fw {

class Collider2D;
class PhysicsBody;

/// How a body moves: by forces and gravity, only where it is put (its transform or its velocity), or not
/// at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A body in the 2D physics world; the colliders on its object and below it (up to a nearer Rigidbody2D)
/// are its shapes. A dynamic body moves its transform after each fixed step; moving the transform moves
/// the body (a kinematic one, such as an animated limb, follows its transform without waking up).
///
/// Every setting may be changed at any time, including while the body is not in the world (inactive or
/// disabled); it applies when the body is made. Leaving the world resets the velocities. Velocities,
/// forces and torques that are not finite numbers are ignored. Units: metres,
/// seconds, kilograms, degrees. Not allowed during the physics step (contact messages come after it).
class Rigidbody2D : public Component {
  public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    /// True: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);

    /// The body's mass whatever its shapes (spread over them by area); 1 by default, at least 0.0001.
    float mass() const { return mass_; }
    void SetMass(float kilograms);
    /// Multiplies the world's gravity for this body; 1 by default.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    /// The body's angle in degrees, counter-clockwise; 0 when not in the world.
    float rotation() const;

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& metresPerSecond);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Linear and angular damping.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    /// When false the body and its shapes take no part in the world and cost nothing (a stuck arrow).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    /// A ballistic body flies by itself, outside the physics library's broad phase: gravity, its damping,
    /// its velocities and the forces given it move it exactly as the world moves a dynamic body that
    /// touches nothing, and its shapes meet the world's shapes as triggers do (enter and exit messages,
    /// under the layer filter), pushing nothing and pushed by nothing. Nothing finds it in return: point and
    /// ray queries and other ballistic bodies do not see it. It never sleeps and has no continuous
    /// collision. For crowds of fast trigger projectiles, where each body in the world would cost a moving
    /// proxy, a pair search and an island every step. Applies only while the body is dynamic and simulated;
    /// otherwise it is an ordinary body.
    bool ballistic() const { return ballistic_; }
    void SetBallistic(bool ballistic);
    /// Continuous collision against other moving bodies, for fast projectiles.
    bool bullet() const { return bullet_; }
    void SetBullet(bool bullet);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    /// A force in newtons applied over the next fixed step only: after one 1/60 s step the velocity has
    /// changed by force / mass / 60. Forces added before the body is in the world wait for it.
    void AddForce(const glm::vec2& newtons);
    /// A torque in newton-metres over the next fixed step.
    void AddTorque(float newtonMetres);

    void Sleep();
    void WakeUp();
    /// True while the body rests asleep in the world.
    bool IsSleeping() const;

    void Inspect(InspectWriter& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Collider2D;

    /// Null when not in the world.
    b2Body* body() const;
    PhysicsBody* physicsBody() const { return physicsBody_.get(); }
    /// In ballistic flight now (see SetBallistic).
    bool FliesFree() const { return ballistic_ && simulated_ && type_ == RigidbodyType2D::Dynamic; }
    /// Puts the body in the world, in flight or in neither, as its settings say.
    void UpdatePresence();
    /// To the world's body or to its flight.
    void ApplyForce(const glm::vec2& newtons, float newtonMetres);
    /// Sets the shapes' density so that the body weighs `mass_`.
    void RefreshMass();
    /// Colliders below that were in the world on their own or under a farther body join this one.
    void AdoptColliders();
    std::vector<Collider2D*> AttachedColliders() const;
    void RebuildShapes();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    glm::vec2 velocity_{0.0f};
    float angularVelocity_ = 0.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    bool ballistic_ = false;
    bool bullet_ = false;
    bool freezeRotation_ = false;
    glm::vec2 pendingForce_{0.0f};
    float pendingTorque_ = 0.0f;
    std::unique_ptr<PhysicsBody> physicsBody_;
};

}  // namespace fw
