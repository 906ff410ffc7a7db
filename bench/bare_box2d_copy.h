#pragma once
#include <box2d/box2d.h>

#include <map>

#include "engine/app/time.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_system.h"

namespace fletchwold::bench {

/// The bodies of our world copied into a bare one, with the same layer filter; every frame the bare
/// bodies take our bodies' poses, velocities and sleep, then the bare world steps. Our ballistic bodies
/// in flight are ordinary awake bodies there: the bare world does the same work the library's way.
class BareCopy {
  public:
    explicit BareCopy(fw::PhysicsSystem& ours) : ours_(ours), world_(ours.world().GetGravity()) {
        for (int a = 0; a < fw::LayerCollisionMatrix::kLayerCount; ++a) {
            for (int b = 0; b < fw::LayerCollisionMatrix::kLayerCount; ++b) {
                if (ours.GetIgnoreLayerCollision(a, b)) filter_.SetIgnore(a, b, true);
            }
        }
        world_.SetContactFilter(&filter_);
        world_.SetContactListener(&listener_);
    }

    /// Brings the bare world to our world's state: new bodies are copied, gone ones removed.
    void Sync() {
        std::map<const b2Body*, b2Body*> next;
        for (b2Body* body = ours_.world().GetBodyList(); body; body = body->GetNext()) {
            auto found = copies_.find(body);
            b2Body* copy = found != copies_.end() ? found->second : Copy(*body);
            if (found != copies_.end()) copies_.erase(found);
            next[body] = copy;
            const bool simulated = InSimulation(*body);
            if (copy->IsEnabled() != simulated) copy->SetEnabled(simulated);
            if (!simulated) continue;
            if (copy->GetType() != body->GetType()) copy->SetType(body->GetType());
            // Kinematic limbs follow the animation by being placed, as ours are.
            if (copy->GetTransform().p != body->GetPosition() || copy->GetAngle() != body->GetAngle())
                copy->SetTransform(body->GetPosition(), body->GetAngle());
            copy->SetLinearVelocity(body->GetLinearVelocity());
            copy->SetAngularVelocity(body->GetAngularVelocity());
            copy->SetAwake(body->IsAwake());
        }
        for (auto& [gone, copy] : copies_) world_.DestroyBody(copy);
        copies_ = std::move(next);
    }

    void Step() {
        world_.Step(fw::Time::kFixedDeltaTime, fw::PhysicsSystem::kVelocityIterations,
                    fw::PhysicsSystem::kPositionIterations);
    }

    /// Taking part in our simulation: in our world, or in ballistic flight.
    static bool InSimulation(b2Body& body) {
        const fw::PhysicsBody* owner = fw::PhysicsBody::Of(body);
        return owner ? owner->InSimulation() : body.IsEnabled();
    }

  private:
    class Listener : public b2ContactListener {
      public:
        void BeginContact(b2Contact*) override { ++begun; }
        int begun = 0;
    };

    b2Body* Copy(b2Body& body) {
        b2BodyDef def;
        def.type = body.GetType();
        def.position = body.GetPosition();
        def.angle = body.GetAngle();
        def.linearVelocity = body.GetLinearVelocity();
        def.angularVelocity = body.GetAngularVelocity();
        def.gravityScale = body.GetGravityScale();
        def.fixedRotation = body.IsFixedRotation();
        def.bullet = body.IsBullet();
        def.awake = body.IsAwake();
        def.enabled = InSimulation(body);
        def.allowSleep = body.IsSleepingAllowed();
        b2Body* copy = world_.CreateBody(&def);
        for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();
            fixture.density = f->GetDensity();
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            copy->CreateFixture(&fixture);
        }
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
        return copy;
    }

    fw::PhysicsSystem& ours_;
    b2World world_;
    fw::LayerCollisionMatrix filter_;
    Listener listener_;
    std::map<const b2Body*, b2Body*> copies_;
};

}  // namespace fletchwold::bench
