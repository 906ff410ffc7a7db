/*
 * Keeps an object's placement as local position, rotation and scale, and derives world placement
 * through the chain of parents. Setters write the local values and then call InvalidateWorld,
 * which marks this transform and its descendants stale; the matrices are rebuilt when next read.
 * World-space setters convert their input into the parent's space and end in the local setters.
 * Parent links and sibling order are held by the game objects and the scene, so hierarchy calls go
 * through gameObject().
 */
#include "engine/object/transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/object/game_object.h"
#include "engine/object/scene.h"

namespace fw {
namespace {
// fmod keeps the sign of its input, so -90 stays -90 and becomes 270 here. The second test matters
// for tiny negatives: -1e-9 plus 360 rounds to 360.0f and must come out as 0 to stay below 360.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Transform::Transform() = default;

// The rightmost factor of a quaternion product acts first, so this order gives z, then x, then y.
// QuatToEuler extracts in the matching YXZ order; changing one without the other breaks the round
// trip.
glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    // The matrix conversion expects a unit quaternion, hence the normalize. The outputs arrive as
    // y, x, z and are put back into x, y, z below.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parentObject() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Setting the same parent again leaves the sibling order as it is.
    if (newParent == parent()) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
    GameObject* go = gameObject();
    // World values are read before the object is detached, because they are computed through the
    // old parent and would change with the link.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    // Detaching hands over ownership, so self keeps the object alive until AttachTo takes it; go
    // stays usable throughout.
    std::unique_ptr<GameObject> self = go->DetachFromOwner();
    Scene* scene = newParent ? newParent->gameObject()->scene() : go->scene();
    go->AttachTo(std::move(self), newParent ? newParent->gameObject() : nullptr, scene);

    if (worldPositionStays) {
        if (newParent) {
            localPosition_ = newParent->InverseTransformPoint(worldPos);
            // World rotation is parent times local, so local is the inverse of the parent's times
            // world.
            localRotation_ = glm::inverse(newParent->rotation()) * worldRot;
            const glm::vec3 ps = newParent->lossyScale();
            // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent
            // axis scaled to 0 cannot be divided out, so that axis becomes 0.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f,
                           ps.z != 0 ? worldScale.z / ps.z : 0.0f};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values were kept, since the same local values under another
    // parent give another world matrix.
    InvalidateWorld();
    OnParentChanged();
    go->RefreshActiveInHierarchy(newParent ? newParent->gameObject()->activeInHierarchy() : true);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

// Roots have no parent, so their siblings are the roots of their scene. The result is -1 if the
// object is in neither list.
int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObject();
    const auto& siblings = go->parentObject() ? go->parentObject()->children() : go->scene()->roots();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == go) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& siblings = go->parentObject() ? go->parentObject()->children_ : go->scene()->roots_;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    // The object was found in the list, so the size is at least 1 and the upper bound is not below
    // 0, as clamp requires.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == from) return;
    // The erase and insert below shift elements that a walk in progress may be reading.
    GameObject::AssertNotWalking();
    auto owned = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    // The index is the final position, counted after removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(owned));
}

// The huge index is clamped to the last position.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : gameObject()->children()) {
        // Destroyed children stay in the list until the world's next flush, so they are skipped
        // here.
        if (child->IsAlive() && child->name() == name) return child->transform();
    }
    return nullptr;
}

// The search starts at this transform, so a transform counts as a child of itself. A null ancestor
// gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

GameObject* Transform::root() const {
    GameObject* top = gameObject();
    while (top->parentObject()) top = top->parentObject();
    return top;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    InvalidateWorld();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    InvalidateWorld();
}
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = q;
    InvalidateWorld();
}
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    InvalidateWorld();
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
    const Transform* par = parent();
    SetLocalPosition(par ? par->InverseTransformPoint(p) : p);
}

// Recomputed up the chain on each call, not cached like the matrices and not taken from them,
// where scale would be mixed in.
glm::quat Transform::rotation() const {
    const Transform* par = parent();
    return par ? par->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* par = parent();
    SetLocalRotation(par ? glm::inverse(par->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const {
    const Transform* par = parent();
    return par ? par->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::right() const { return glm::normalize(rotation() * glm::vec3(1, 0, 0)); }
glm::vec3 Transform::up() const { return glm::normalize(rotation() * glm::vec3(0, 1, 0)); }

// Multiplying on the right turns about the object's own axes; on the left it would turn about the
// parent's.
void Transform::Rotate(const glm::vec3& degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Uses rotation alone, so neither position nor scale affects a direction, unlike TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::mat4 Transform::LocalMatrix() const {
    // Scale acts first, then rotation, then translation. With scale 2, a quarter turn about z and
    // position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const Transform* par = parent();
        // A stale parent rebuilds itself first through the same call, so a clean matrix implies
        // clean ancestors.
        world_ = par ? par->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    // Refreshes the world matrix before it is inverted. The inverse has its own flag, so it is
    // computed just for transforms that are asked for it.
    const glm::mat4& world = localToWorldMatrix();
    if (inverseDirty_) {
        worldInverse_ = glm::inverse(world);
        inverseDirty_ = false;
    }
    return worldInverse_;
}

uint64_t Transform::worldVersion() const { return worldVersion_; }

// Descends even when this transform is already stale: stopping early would leave the descendants'
// worldVersion_ unchanged, and readers comparing versions would miss the move.
void Transform::InvalidateWorld() {
    worldDirty_ = true;
    inverseDirty_ = true;
    ++worldVersion_;
    if (!gameObject()) return;
    for (const auto& child : gameObject()->children()) child->transform()->InvalidateWorld();
}

}  // namespace fw
