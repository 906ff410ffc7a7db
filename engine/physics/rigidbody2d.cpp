#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_system.h"

namespace fw {
namespace {
constexpr float kMinMass = 1e-4f;

// A division by zero in game code must not poison the world: such values are ignored.
bool Finite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

const char* BodyTypeName(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return "Kinematic";
        case RigidbodyType2D::Static:
            return "Static";
        case RigidbodyType2D::Dynamic:
            break;
    }
    return "Dynamic";
}
}  // namespace

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() {
    // OnDisable normally did this; a body must never vanish under its colliders.
    for (Collider2D* collider : AttachedColliders()) collider->Detach();
}

b2Body* Rigidbody2D::body() const { return physicsBody_ ? physicsBody_->body() : nullptr; }

void Rigidbody2D::OnEnable() {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!system) return;
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = glm::radians(angularVelocity_);
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = bullet_;
    def.enabled = simulated_ && !FliesFree();
    physicsBody_ = std::make_unique<PhysicsBody>(*system, *transform(), def, [this] { RebuildShapes(); });
    UpdatePresence();  // into its flight, if it flies
    AdoptColliders();
    RefreshMass();
    if (pendingForce_ != glm::vec2(0.0f) || pendingTorque_ != 0.0f) {
        ApplyForce(pendingForce_, pendingTorque_);
        pendingForce_ = glm::vec2(0.0f);
        pendingTorque_ = 0.0f;
    }
}

void Rigidbody2D::UpdatePresence() {
    b2Body* b = body();
    if (!b) return;
    const bool flies = FliesFree();
    const bool inWorld = simulated_ && !flies;
    // Out of the simulation the body did not follow its transform; it starts from where that is now.
    if ((inWorld || flies) && !physicsBody_->InSimulation()) physicsBody_->Follow();
    BallisticFlight& flights = physicsBody_->system()->flights();
    // Out of one before into the other, so that the overlaps of the one end before the other's begin.
    if (!flies) flights.Remove(*physicsBody_);
    b->SetEnabled(inWorld);
    if (flies) flights.Add(*physicsBody_);
}

void Rigidbody2D::ApplyForce(const glm::vec2& newtons, float newtonMetres) {
    const b2Vec2 force(newtons.x, newtons.y);
    if (physicsBody_->flying()) {
        physicsBody_->system()->flights().AddForce(*physicsBody_, force, newtonMetres);
        return;
    }
    body()->ApplyForceToCenter(force, true);
    body()->ApplyTorque(newtonMetres, true);
}

void Rigidbody2D::OnDisable() {
    if (!physicsBody_) return;
    const std::vector<Collider2D*> colliders = AttachedColliders();
    for (Collider2D* collider : colliders) collider->Detach();
    physicsBody_.reset();
    velocity_ = glm::vec2(0.0f);
    angularVelocity_ = 0.0f;
    // When only this component goes, its colliders stay in the world on their own (or under a body
    // farther up); when the whole object goes inactive or is destroyed, they are leaving too.
    if (!gameObject()->activeInHierarchy()) return;
    for (Collider2D* collider : colliders) {
        if (collider->isActiveAndEnabled()) collider->Attach();
    }
}

std::vector<Collider2D*> Rigidbody2D::AttachedColliders() const {
    std::vector<Collider2D*> out;
    PhysicsSystem* system = physicsBody_ ? physicsBody_->system() : nullptr;
    if (!system) return out;
    // From the registry rather than the fixtures: a collider whose shape was too small to make one is
    // attached all the same, and a destroyed one still has to let go.
    for (Collider2D* collider : system->colliders().slots()) {
        if (collider && collider->target_ == physicsBody_.get()) out.push_back(collider);
    }
    return out;
}

void Rigidbody2D::AdoptColliders() {
    for (Collider2D* collider : gameObject()->GetComponentsInChildren<Collider2D>()) {
        if (collider->attached() && collider->target_ != physicsBody_.get() &&
            collider->FindAttachableRigidbody() == this) {
            collider->Detach();
            collider->Attach();
        }
    }
}

void Rigidbody2D::RebuildShapes() {
    for (Collider2D* collider : AttachedColliders()) collider->RebuildShapes();
}

void Rigidbody2D::RefreshMass() {
    b2Body* b = body();
    if (!b) return;
    float unitMass = 0.0f;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData data;
        f->GetShape()->ComputeMass(&data, 1.0f);
        unitMass += data.mass;
    }
    // Densities are kept on kinematic and static bodies too, so that turning dynamic weighs right.
    if (unitMass > 0.0f) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(mass_ / unitMass);
        b->ResetMassData();
    }
    if (b->GetType() != b2_dynamicBody) return;
    // The sum of the shapes' masses is off by rounding; set the mass exactly, scaling the inertia with it.
    b2MassData data;
    b->GetMassData(&data);
    data.I = data.mass > 0.0f ? data.I * (mass_ / data.mass) : 0.0f;
    if (unitMass <= 0.0f) data.center.SetZero();
    data.mass = mass_;
    b->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (b2Body* b = body()) {
        b->SetType(ToBox2D(type));
        RefreshMass();
        UpdatePresence();
    }
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float kilograms) {
    mass_ = kilograms > kMinMass ? kilograms : kMinMass;
    RefreshMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = body()) b->SetGravityScale(scale);
}

float Rigidbody2D::rotation() const {
    const b2Body* b = body();
    return b ? glm::degrees(b->GetAngle()) : 0.0f;
}

glm::vec2 Rigidbody2D::velocity() const {
    const b2Body* b = body();
    if (!b) return velocity_;
    const b2Vec2 v = b->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(const glm::vec2& metresPerSecond) {
    if (!Finite(metresPerSecond)) return;
    velocity_ = metresPerSecond;
    if (b2Body* b = body()) b->SetLinearVelocity(b2Vec2(metresPerSecond.x, metresPerSecond.y));
}

float Rigidbody2D::angularVelocity() const {
    const b2Body* b = body();
    return b ? glm::degrees(b->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = body()) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (b2Body* b = body()) b->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (b2Body* b = body()) b->SetAngularDamping(drag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    UpdatePresence();
}

void Rigidbody2D::SetBallistic(bool ballistic) {
    ballistic_ = ballistic;
    UpdatePresence();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (b2Body* b = body()) b->SetBullet(bullet);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (b2Body* b = body()) {
        b->SetFixedRotation(freeze);
        RefreshMass();
    }
}

void Rigidbody2D::AddForce(const glm::vec2& newtons) {
    if (!Finite(newtons)) return;
    if (body()) {
        ApplyForce(newtons, 0.0f);
    } else {
        pendingForce_ += newtons;
    }
}

void Rigidbody2D::AddTorque(float newtonMetres) {
    if (!std::isfinite(newtonMetres)) return;
    if (body()) {
        ApplyForce(glm::vec2(0.0f), newtonMetres);
    } else {
        pendingTorque_ += newtonMetres;
    }
}

void Rigidbody2D::Sleep() {
    if (b2Body* b = body()) b->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (b2Body* b = body()) b->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    const b2Body* b = body();
    return b && !b->IsAwake();
}

void Rigidbody2D::Inspect(InspectWriter& out) const {
    const glm::vec2 v = velocity();
    out.Field("bodyType", BodyTypeName(type_));
    out.Field("mass", mass_);
    out.Field("velocityX", v.x);
    out.Field("velocityY", v.y);
    out.Field("simulated", simulated_);
    out.Field("ballistic", ballistic_);
    out.Field("sleeping", IsSleeping());
}

}  // namespace fw
