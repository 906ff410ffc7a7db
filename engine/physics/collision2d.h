#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/physics/contact_point2d.h"

namespace fw {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What OnCollisionEnter2D tells the receiver. "Other" fields are the receiver's own side; the plain ones
/// are the thing it hit. The pointers are valid for the duration of the message only (keep a Ref).
struct Collision2D {
    Collider2D* collider = nullptr;         ///< the collider that was hit
    Collider2D* otherCollider = nullptr;    ///< the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       ///< the hit collider's body, null for a collider without one
    Rigidbody2D* otherRigidbody = nullptr;  ///< the receiver's body, null for a collider without one
    GameObject* gameObject = nullptr;       ///< the hit collider's game object (read its tag)
    std::vector<ContactPoint2D> contacts;   ///< world points where the shapes touch when they met
    glm::vec2 relativeVelocity{0.0f};       ///< velocity of the hit body minus the receiver's, in m/s
};

}  // namespace fw
