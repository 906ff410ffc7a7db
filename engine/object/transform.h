#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/object/component.h"

namespace fw {

/// Position, rotation and scale of a game object and its place in the hierarchy. Every game object has
/// exactly one, created with it. Angles are in degrees; 2D drawing reads the rotation about z.
/// Euler angles follow the usual engine convention: applied z first, then x, then y, reported in [0, 360).
class Transform : public Component {
  public:
    Transform();

    Transform* parent() const;
    /// Moves the game object under `parent` (null: to the root of its scene) as the last child.
    /// With worldPositionStays the world placement is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The first direct child with that name, or null.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;
    /// The topmost ancestor's game object (this object's when it is a root).
    GameObject* root() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    /// Both at once, telling the descendants once.
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    /// Product of the scales up the hierarchy (ignores skew from rotated parents).
    glm::vec3 lossyScale() const;

    glm::vec3 right() const;  ///< local +x in world space
    glm::vec3 up() const;     ///< local +y in world space
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    /// Rotates by Euler angles in local space.
    void Rotate(const glm::vec3& degrees);

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    const glm::mat4& localToWorldMatrix() const;
    /// Kept until the transform or an ancestor changes: placing a child in world space (a physics body
    /// written back every step) needs its parent's.
    const glm::mat4& worldToLocalMatrix() const;

    /// Increases whenever this transform's world matrix may have changed (physics follows kinematic bodies
    /// by it).
    uint64_t worldVersion() const;

    /// Converts Euler angles (degrees, engine convention) to a rotation and back.
    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

  protected:
    /// The local matrix; UI transforms place themselves by anchors and override it.
    virtual glm::mat4 LocalMatrix() const;
    /// Marks the world matrix of this transform and its descendants stale.
    void InvalidateWorld();
    /// Called after the parent changed (UI transforms re-anchor).
    virtual void OnParentChanged() {}

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};

  private:
    friend class GameObject;
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable glm::mat4 worldInverse_{1.0f};
    mutable bool inverseDirty_ = true;
    mutable uint64_t worldVersion_ = 0;
};

}  // namespace fw
