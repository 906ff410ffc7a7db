#include "engine/physics/physics_body.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/physics/physics_system.h"

namespace fw {
namespace {
// A change of scale smaller than this keeps the shapes as they are.
constexpr float kScaleTolerance = 1e-4f;
constexpr float kMinParentDeterminant = 1e-12f;

glm::vec2 Column(const glm::mat4& m, int i) { return {m[i][0], m[i][1]}; }
}  // namespace

PhysicsBody::PhysicsBody(PhysicsSystem& system, Transform& transform, b2BodyDef def,
                         std::function<void()> onScaleChanged)
    : system_(&system), transform_(&transform), onScaleChanged_(std::move(onScaleChanged)) {
    const Pose pose = PoseOf(transform);
    def.position = pose.position;
    def.angle = pose.angle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = system.world().CreateBody(&def);
    version_ = transform.worldVersion();
    scale_ = pose.scale;
    shownPosition_ = pose.position;
    shownAngle_ = pose.angle;
    system.Register(*this);
}

PhysicsBody::~PhysicsBody() {
    if (!system_) return;
    system_->flights().Remove(*this);
    system_->Unregister(*this);
    system_->world().DestroyBody(body_);
}

void PhysicsBody::Orphan() {
    system_ = nullptr;
    body_ = nullptr;
}

PhysicsBody::Pose PhysicsBody::PoseOf(const Transform& transform) {
    // The world matrix read as a rotation times a scale along the rotated axes. The y axis decides the
    // angle, so a mirror shows as a negative x scale, whichever ancestor holds it.
    const glm::mat4& m = transform.localToWorldMatrix();
    const glm::vec2 x = Column(m, 0);
    const glm::vec2 y = Column(m, 1);
    const float determinant = x.x * y.y - x.y * y.x;
    Pose pose;
    pose.position.Set(m[3][0], m[3][1]);
    pose.angle = std::atan2(-y.x, y.y);
    pose.scale = {determinant < 0.0f ? -glm::length(x) : glm::length(x), glm::length(y)};
    return pose;
}

glm::vec2 PhysicsBody::ToBodyPoint(const Transform& transform, const glm::vec2& local) const {
    const glm::vec4 world = transform.localToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f);
    const Transform* own = transform_.Get();
    const Pose frame = own ? PoseOf(*own) : Pose{b2Vec2(0.0f, 0.0f), 0.0f, glm::vec2(1.0f)};
    const b2Vec2 p = b2MulT(b2Transform(frame.position, b2Rot(frame.angle)), b2Vec2(world.x, world.y));
    return {p.x, p.y};
}

bool PhysicsBody::InSimulation() const { return body_ && (body_->IsEnabled() || flying()); }

void PhysicsBody::SyncFromTransform() {
    // A body out of the simulation (a stuck arrow riding its limb) catches up when it comes back.
    if (InSimulation()) Follow();
}

void PhysicsBody::Follow() {
    const Transform* transform = transform_.Get();
    if (!body_ || !transform) return;
    const uint64_t version = transform->worldVersion();
    if (version == version_) return;
    version_ = version;
    const Pose pose = PoseOf(*transform);
    if (pose.position != shownPosition_ || pose.angle != shownAngle_) {
        body_->SetTransform(pose.position, pose.angle);
        // A dynamic body that was put somewhere new must fall from there; kinematic and static ones stay
        // asleep while they are moved, which is what makes animated limbs cheap.
        if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
        shownPosition_ = pose.position;
        shownAngle_ = pose.angle;
    }
    if (std::abs(pose.scale.x - scale_.x) > kScaleTolerance ||
        std::abs(pose.scale.y - scale_.y) > kScaleTolerance) {
        scale_ = pose.scale;
        if (onScaleChanged_) onScaleChanged_();
    }
}

bool PhysicsBody::MovedBySimulation() {
    if (!body_ || body_->GetType() == b2_staticBody || !InSimulation()) return false;
    // A body in flight never sleeps.
    if (flying()) return body_->GetPosition() != shownPosition_ || body_->GetAngle() != shownAngle_;
    // The step that puts a body to sleep still moved it, so it is written once more.
    const bool awake = body_->IsAwake();
    const bool check = awake || wasAwake_;
    wasAwake_ = awake;
    return check && (body_->GetPosition() != shownPosition_ || body_->GetAngle() != shownAngle_);
}

void PhysicsBody::WriteToTransform() {
    Transform* transform = transform_.Get();
    if (!body_ || !transform) return;
    const b2Vec2 p = body_->GetPosition();
    const float angle = body_->GetAngle();
    // The local rotation that gives the world frame this angle under the parent's rotation and mirror.
    float localAngle = angle;
    const Transform* parent = transform->parent();
    if (parent) {
        const glm::mat4& pm = parent->localToWorldMatrix();
        const glm::mat2 parentLinear(Column(pm, 0), Column(pm, 1));
        // Under a parent scaled to nothing no local pose can show the body; leave the transform be.
        if (std::abs(glm::determinant(parentLinear)) < kMinParentDeterminant) return;
        const glm::vec2 up = glm::inverse(parentLinear) * glm::vec2(-std::sin(angle), std::cos(angle));
        localAngle = std::atan2(-up.x, up.y);
    }
    if (transform->localScale().y < 0.0f) localAngle += b2_pi;
    const glm::vec3 at(p.x, p.y, transform->position().z);
    transform->SetLocalPositionAndRotation(parent ? parent->InverseTransformPoint(at) : at,
                                           glm::angleAxis(localAngle, glm::vec3(0.0f, 0.0f, 1.0f)));
    version_ = transform->worldVersion();
    shownPosition_ = p;
    shownAngle_ = angle;
}

int PhysicsBody::depth() const {
    int depth = 0;
    const Transform* transform = transform_.Get();
    for (const Transform* t = transform ? transform->parent() : nullptr; t; t = t->parent()) ++depth;
    return depth;
}

}  // namespace fw
