// A battle at its peak through our physics layer against a bare Box2D world holding the same bodies:
// 12 archers of 15 kinematic parts that the animation swings every step, 80 arrows in flight that are
// loosed again and again, and 400 stuck arrows at rest. Both sides run in the same iterations, so the
// ratio comes from one run on one machine state. Our side includes what the layer adds to a step:
// following the animated transforms, writing the arrows back to theirs and recording the contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/clocks.h"
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody2d.h"

namespace fw {
namespace {

using fletchwold::bench::Clock;
using fletchwold::bench::Seconds;

constexpr int kArchers = 12;
constexpr int kParts = 15;
constexpr int kFlying = 80;
constexpr int kResting = 400;
constexpr int kFlightSteps = 120;  // an arrow is loosed again this many steps after its last shot
const b2Vec2 kPartSize(0.3f, 0.5f);
const b2Vec2 kArrowSize(0.6f, 0.06f);
constexpr float kArrowMass = 0.1f;
constexpr float kFriction = 0.4f;  // what our colliders use

// The rig: parts 0..4 hang from the archer's root, every later part from the part five before it.
int ParentOf(int part) { return part < 5 ? -1 : part - 5; }
b2Vec2 PartOffset(int part) { return part < 5 ? b2Vec2(0.0f, 0.6f * part) : b2Vec2(0.3f, 0.2f); }
float PartAngle(int part, int step) { return 0.17f * std::sin(0.1f * step + part); }
b2Vec2 ArcherPosition(int archer) { return b2Vec2(5.0f + 2.5f * archer, 0.0f); }

// Arrow j is first loosed at step j, then every kFlightSteps.
bool LoosesAt(int arrow, int step) { return step >= arrow && (step - arrow) % kFlightSteps == 0; }
b2Vec2 LaunchPoint(int arrow) { return b2Vec2(-10.0f, 1.0f + 0.5f * (arrow % 8)); }
b2Vec2 LaunchVelocity(int arrow) { return b2Vec2(18.0f + arrow % 5, 6.0f); }
b2Vec2 RestingPoint(int arrow) { return b2Vec2(-20.0f + 0.1f * arrow, -0.4f); }

class OurBattle {
  public:
    OurBattle() : physics_(engine_.AddSystem(std::make_unique<PhysicsSystem>())) {
        GameObject* ground = GameObject::Create("ground");
        ground->transform()->SetPosition({0.0f, -1.0f, 0.0f});
        ground->AddComponent<BoxCollider2D>()->SetSize({100.0f, 1.0f});
        for (int a = 0; a < kArchers; ++a) {
            GameObject* root = GameObject::Create("archer");
            const b2Vec2 at = ArcherPosition(a);
            root->transform()->SetPosition({at.x, at.y, 0.0f});
            std::vector<Transform*> parts;
            for (int p = 0; p < kParts; ++p) {
                Transform* parent = ParentOf(p) < 0 ? root->transform() : parts[ParentOf(p)];
                GameObject* part = GameObject::Create("part", parent);
                part->transform()->SetLocalPosition({PartOffset(p).x, PartOffset(p).y, 0.0f});
                auto* shape = part->AddComponent<BoxCollider2D>();
                shape->SetSize({kPartSize.x, kPartSize.y});
                shape->SetIsTrigger(true);
                part->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                parts.push_back(part->transform());
            }
            parts_.push_back(parts);
        }
        for (int i = 0; i < kFlying; ++i) {
            GameObject* arrow = GameObject::Create("arrow");
            arrow->transform()->SetPosition({-30.0f, 10.0f + i, 0.0f});  // waiting for its first shot
            arrow->AddComponent<BoxCollider2D>()->SetSize({kArrowSize.x, kArrowSize.y});
            auto* body = arrow->AddComponent<Rigidbody2D>();
            body->SetMass(kArrowMass);
            body->SetBullet(true);
            body->SetSimulated(false);
            flying_.push_back(body);
        }
        for (int i = 0; i < kResting; ++i) {
            GameObject* arrow = GameObject::Create("stuck");
            arrow->transform()->SetPosition({RestingPoint(i).x, RestingPoint(i).y, 0.0f});
            arrow->AddComponent<BoxCollider2D>()->SetEnabled(false);
            arrow->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        }
    }

    /// What the animation and the archers do before a step; not timed.
    void Prepare(int step) {
        for (auto& parts : parts_) {
            for (int p = 0; p < kParts; ++p) {
                parts[p]->SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(PartAngle(p, step))});
            }
        }
        for (int i = 0; i < kFlying; ++i) {
            if (!LoosesAt(i, step)) continue;
            Rigidbody2D* body = flying_[i];
            body->transform()->SetPosition({LaunchPoint(i).x, LaunchPoint(i).y, 0.0f});
            body->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            body->SetSimulated(true);
            body->SetVelocity({LaunchVelocity(i).x, LaunchVelocity(i).y});
            body->SetAngularVelocity(0.0f);
        }
    }

    void Step() { physics_->FixedStep(Time::kFixedDeltaTime); }

  private:
    Engine engine_;
    PhysicsSystem* physics_;
    std::vector<std::vector<Transform*>> parts_;
    std::vector<Rigidbody2D*> flying_;
};

class CountingListener : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++begun; }
    int begun = 0;
};

class BareBattle {
  public:
    BareBattle() : world_(b2Vec2(0.0f, -9.81f)) {
        world_.SetContactListener(&listener_);
        b2BodyDef groundDef;
        groundDef.position.Set(0.0f, -1.0f);
        b2PolygonShape groundShape;
        groundShape.SetAsBox(50.0f, 0.5f);
        world_.CreateBody(&groundDef)->CreateFixture(&groundShape, 0.0f)->SetFriction(kFriction);

        b2PolygonShape partShape;
        partShape.SetAsBox(kPartSize.x / 2, kPartSize.y / 2);
        b2FixtureDef partFixture;
        partFixture.shape = &partShape;
        partFixture.isSensor = true;
        partFixture.friction = kFriction;
        for (int a = 0; a < kArchers; ++a) {
            std::vector<b2Body*> parts;
            for (int p = 0; p < kParts; ++p) {
                b2BodyDef def;
                def.type = b2_kinematicBody;
                parts.push_back(world_.CreateBody(&def));
                parts.back()->CreateFixture(&partFixture);
            }
            parts_.push_back(parts);
        }
        b2PolygonShape arrowShape;
        arrowShape.SetAsBox(kArrowSize.x / 2, kArrowSize.y / 2);
        for (int i = 0; i < kFlying; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.bullet = true;
            def.enabled = false;
            def.position.Set(-30.0f, 10.0f + i);
            b2Body* body = world_.CreateBody(&def);
            body->CreateFixture(&arrowShape, kArrowMass / (kArrowSize.x * kArrowSize.y))
                ->SetFriction(kFriction);
            flying_.push_back(body);
        }
        for (int i = 0; i < kResting; ++i) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position = RestingPoint(i);
            world_.CreateBody(&def);
        }
    }

    void Prepare(int step) {
        for (int a = 0; a < kArchers; ++a) {
            std::vector<b2Transform> poses(kParts);
            for (int p = 0; p < kParts; ++p) {
                const b2Transform parent =
                    ParentOf(p) < 0 ? b2Transform(ArcherPosition(a), b2Rot(0.0f)) : poses[ParentOf(p)];
                poses[p] = b2Mul(parent, b2Transform(PartOffset(p), b2Rot(PartAngle(p, step))));
                next_.push_back({parts_[a][p], poses[p]});
            }
        }
        for (int i = 0; i < kFlying; ++i) {
            if (!LoosesAt(i, step)) continue;
            b2Body* body = flying_[i];
            body->SetTransform(LaunchPoint(i), 0.0f);
            body->SetEnabled(true);
            body->SetLinearVelocity(LaunchVelocity(i));
            body->SetAngularVelocity(0.0f);
            body->SetAwake(true);
        }
    }

    /// Moving the limbs is part of the timed step, as it is on our side.
    void Step() {
        for (const auto& [body, pose] : next_) body->SetTransform(pose.p, pose.q.GetAngle());
        next_.clear();
        world_.Step(Time::kFixedDeltaTime, PhysicsSystem::kVelocityIterations,
                    PhysicsSystem::kPositionIterations);
    }

  private:
    b2World world_;
    CountingListener listener_;
    std::vector<std::vector<b2Body*>> parts_;
    std::vector<b2Body*> flying_;
    std::vector<std::pair<b2Body*, b2Transform>> next_;
};

void BM_BattlePhysicsStep(benchmark::State& state) {
    auto ours = std::make_unique<OurBattle>();
    BareBattle bare;
    int step = 0;
    // Until every arrow is in the air.
    for (; step < kFlightSteps; ++step) {
        ours->Prepare(step);
        ours->Step();
        bare.Prepare(step);
        bare.Step();
    }
    double ourSeconds = 0.0;
    double bareSeconds = 0.0;
    // Who goes first alternates, so neither side always finds the caches warmed by the other.
    const auto timed = [](auto& battle, int at) {
        battle.Prepare(at);
        const Clock::time_point start = Clock::now();
        battle.Step();
        return Seconds(start);
    };
    for (auto _ : state) {
        if (step % 2 == 0) {
            ourSeconds += timed(*ours, step);
            bareSeconds += timed(bare, step);
        } else {
            bareSeconds += timed(bare, step);
            ourSeconds += timed(*ours, step);
        }
        ++step;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ourSeconds / n * 1e6;
    state.counters["box2d_us"] = bareSeconds / n * 1e6;
    state.counters["ratio"] = ourSeconds / bareSeconds;
}
BENCHMARK(BM_BattlePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw
