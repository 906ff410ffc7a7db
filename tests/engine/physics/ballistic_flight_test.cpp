/*
 * Checks that a Rigidbody2D in ballistic mode moves and reports overlaps just as the same body
 * does when the physics world simulates it. Fly builds a fresh engine, runs one Flight for 150
 * frames and returns a line of text per frame; the main test calls it once for each mode and
 * compares the lines. The remaining tests use the shared physics fixture to check what differs on
 * purpose: queries and other ballistic bodies do not find such a body, and switching modes ends
 * and begins its overlaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <sstream>

#include "engine/physics/physics2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace fw::testing {
namespace {

using Events = std::vector<std::string>;

// Projectiles and targets sit on separate layers, so one flight can make the two ignore each
// other.
constexpr int kProjectileLayer = 10;
constexpr int kTargetLayer = 12;

/// A thin trigger shaft on a dynamic body, as a projectile is built.
Rigidbody2D* Projectile(const std::string& name, const glm::vec2& at, float degrees, bool ballistic) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(kProjectileLayer);
    o->transform()->SetPosition(glm::vec3(at, 0.0f));
    o->transform()->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    auto* body = o->AddComponent<Rigidbody2D>();
    // The only difference between the two runs of a flight; the rest of the projectile is built
    // the same way.
    body->SetBallistic(ballistic);
    auto* shaft = o->AddComponent<BoxCollider2D>();
    shaft->SetSize({0.8f, 0.08f});
    shaft->SetIsTrigger(true);
    return body;
}

// Has no Rigidbody2D, so it stays where it is put. Flights that need a moving target add a body to
// the returned object.
GameObject* Target(const std::string& name, const glm::vec2& at, const glm::vec2& size) {
    GameObject* o = GameObject::Create(name);
    o->SetLayer(kTargetLayer);
    o->transform()->SetPosition(glm::vec3(at, 0.0f));
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
}

/// A flight set up by a case: what it builds, and what it does before each frame.
struct Flight {
    const char* name;
    // Called once the projectile and its ContactLog exist and before the first frame, so it may
    // still change the starting pose and velocity.
    std::function<void(Rigidbody2D& projectile)> setUp;
    // Does nothing by default, so a flight that needs no work per frame leaves it out.
    std::function<void(int frame)> beforeFrame = [](int) {};
};

/// Frame by frame: the projectile's pose and velocity, and every message it received.
std::vector<std::string> Fly(const Flight& flight, bool ballistic) {
    // An engine of its own for each call, so the second run starts from the same state as the
    // first and shares no objects with it.
    Engine engine;
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    Rigidbody2D* projectile = Projectile("arrow", {-6.0f, 0.0f}, 20.0f, ballistic);
    auto* log = projectile->gameObject()->AddComponent<ContactLog>();
    flight.setUp(*projectile);
    std::vector<std::string> record;
    for (int frame = 0; frame < 150; ++frame) {
        flight.beforeFrame(frame);
        engine.StepFrames(1);
        const glm::vec3 p = projectile->transform()->position();
        std::ostringstream line;
        // Nine significant digits tell apart any two different floats, so comparing the text
        // compares exact values, with no tolerance.
        line.precision(9);
        line << frame << ": " << p.x << ' ' << p.y << ' ' << projectile->rotation() << ' '
             << projectile->velocity().x << ' ' << projectile->velocity().y;
        // Overlaps that begin in the same step come in no particular order, in the world as here.
        std::sort(log->events.begin(), log->events.end());
        for (const std::string& event : log->events) line << " | " << event;
        // Emptied each frame, so a message is tied to the frame in which it arrived and one that
        // comes a step late shows as a difference.
        log->events.clear();
        record.push_back(line.str());
    }
    return record;
}

TEST(BallisticFlightTest, FliesAndMeetsWhatTheWorldWouldAtTheSameSteps) {
    // Captured by reference because the limb is made inside setUp. Each call of Fly makes a new
    // one and replaces the pointer before beforeFrame uses it.
    GameObject* mover = nullptr;
    const Flight flights[] = {
        {"launched by a force onto the ground",
         [](Rigidbody2D& p) {
             Target("ground", {0.0f, -3.0f}, {30.0f, 1.0f});
             p.AddForce({24.0f, 18.0f});
         }},
        {"through two limbs at once and into the ground",
         [](Rigidbody2D& p) {
             Target("head", {0.0f, 0.4f}, {0.5f, 0.5f});
             Target("body", {0.0f, -0.3f}, {0.6f, 1.0f});
             Target("ground", {0.0f, -3.0f}, {30.0f, 1.0f});
             p.SetVelocity({10.0f, 1.5f});
         }},
        {"into two limbs in the same step",
         [](Rigidbody2D& p) {
             // The two boxes share the edge y = 0 and both begin at x = -0.25. The shaft is level
             // and 0.08 high, so it covers y from -0.04 to 0.04 and reaches both in one step.
             // Without the reset of its rotation below, it would arrive tilted by 20 degrees.
             Target("head", {0.0f, 0.25f}, {0.5f, 0.5f});
             Target("body", {0.0f, -0.25f}, {0.5f, 0.5f});
             p.transform()->SetPosition({-6.0f, 0.0f, 0.0f});
             p.transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
             p.SetGravityScale(0.0f);
             p.SetVelocity({10.0f, 0.0f});
         }},
        {"damped, lighter and turning",
         [](Rigidbody2D& p) {
             Target("ground", {0.0f, -3.0f}, {30.0f, 1.0f});
             p.SetDrag(0.4f);
             p.SetAngularDrag(0.3f);
             p.SetGravityScale(0.5f);
             p.SetVelocity({8.0f, 6.0f});
             p.SetAngularVelocity(-120.0f);
             p.AddTorque(0.02f);
         }},
        {"across a limb its animation moves every frame",
         [&mover](Rigidbody2D& p) {
             mover = Target("limb", {0.0f, 2.0f}, {0.4f, 1.2f});
             mover->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
             p.SetVelocity({9.0f, 3.0f});
         },
         [&mover](int frame) {
             // Lowers the limb by 0.05 a frame, from y = 2 through 0 at frame 40 to -5.45 at frame
             // 149, so the target moves between steps instead of waiting for the projectile.
             mover->transform()->SetPosition({0.0f, 2.0f - 0.05f * static_cast<float>(frame), 0.0f});
         }},
        {"across a falling body",
         [](Rigidbody2D& p) {
             // Here the world moves the target: the crate falls under gravity while the projectile
             // keeps level at zero gravity scale.
             Target("crate", {0.0f, 3.0f}, {1.0f, 1.0f})->AddComponent<Rigidbody2D>();
             p.SetVelocity({9.0f, 0.0f});
             p.SetGravityScale(0.0f);
         }},
        {"over a ground of a layer it ignores",
         [](Rigidbody2D& p) {
             Target("ground", {0.0f, -3.0f}, {30.0f, 1.0f});
             // Set here because the physics system belongs to the engine that Fly has just built.
             // Ballistic flight has to respect the layer matrix as the world does.
             PhysicsSystem::Current()->IgnoreLayerCollision(kProjectileLayer, kTargetLayer, true);
             p.SetVelocity({6.0f, 4.0f});
         }},
    };
    for (const Flight& flight : flights) {
        SCOPED_TRACE(flight.name);
        const std::vector<std::string> world = Fly(flight, false);
        const std::vector<std::string> ballistic = Fly(flight, true);
        ASSERT_EQ(ballistic.size(), world.size());
        for (size_t frame = 0; frame < world.size(); ++frame) {
            // Stops at the first frame that differs, as later ones would mostly repeat the same
            // drift.
            ASSERT_EQ(ballistic[frame], world[frame]) << "first difference";
        }
    }
}

TEST_F(PhysicsTest, NothingFindsABallisticBody) {
    Rigidbody2D* first = Projectile("first", {0.0f, 0.0f}, 0.0f, true);
    // Turned upright, this shaft covers y from -0.2 to 0.6 and crosses the first one at the
    // origin. Both lie under the point and the ray queried below, so an empty answer comes from
    // the mode and not from a miss.
    Rigidbody2D* second = Projectile("second", {0.0f, 0.2f}, 90.0f, true);
    first->SetGravityScale(0.0f);
    second->SetGravityScale(0.0f);
    auto* firstLog = first->gameObject()->AddComponent<ContactLog>();
    engine.StepFrames(2);

    EXPECT_TRUE(firstLog->events.empty()) << "two ballistic bodies never meet";
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({-3.0f, 0.0f}, {1.0f, 0.0f}, 10.0f));

    first->SetBallistic(false);  // back in the world, queries see it again
    engine.StepFrames(1);
    // The second shaft still covers this point too, but it is still ballistic, so the first one's
    // collider is the only possible answer.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), first->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, LeavingFlightEndsItsOverlapsAndComingBackBeginsThem) {
    GameObject* zone = Target("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody2D* arrow = Projectile("arrow", {0.0f, 0.0f}, 0.0f, true);
    // Without gravity the arrow stays inside the zone for the whole test, so messages come from
    // the changes of mode and not from movement.
    arrow->SetGravityScale(0.0f);
    auto* arrowLog = arrow->gameObject()->AddComponent<ContactLog>();
    engine.StepFrames(1);
    EXPECT_EQ(arrowLog->events, (Events{"enter zone"}));

    struct Change {
        const char* name;
        std::function<void()> apply;
        Events expected;
    };
    // The order matters: each change starts from the state the one before it left. A switch
    // between flight and world gives an exit and then an enter, although the arrow never moves.
    // The last change gives only an exit, since the kinematic arrow begins no new overlap with a
    // zone that has no Rigidbody2D.
    const Change changes[] = {
        {"stopped in it", [&] { arrow->SetSimulated(false); }, {"exit zone"}},
        {"flying again", [&] { arrow->SetSimulated(true); }, {"enter zone"}},
        {"handed to the world, which finds the same overlap",
         [&] { arrow->SetBallistic(false); },
         {"exit zone", "enter zone"}},
        {"flying once more", [&] { arrow->SetBallistic(true); }, {"exit zone", "enter zone"}},
        {"kinematic, in the world", [&] { arrow->SetIsKinematic(true); }, {"exit zone"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        arrowLog->events.clear();
        change.apply();
        engine.StepFrames(1);
        EXPECT_EQ(arrowLog->events, change.expected);
    }
    // One enter from the first frame, then 1 + 1 + 2 + 2 + 1 from the changes, makes 8. This log
    // is never cleared.
    EXPECT_EQ(zoneLog->events.size(), 8u) << "the other side hears every message too";
}

TEST_F(PhysicsTest, WhatABallisticBodyOverlapsMayGoAtAnyTime) {
    GameObject* zone = Target("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    Rigidbody2D* arrow = Projectile("arrow", {0.0f, 0.0f}, 0.0f, true);
    auto* arrowLog = arrow->gameObject()->AddComponent<ContactLog>();
    // Overlaps the arrow, whose shaft ends at x = 0.4 while this one begins at 0.1. Both are
    // ballistic, so the arrow's log still names only the zone.
    Rigidbody2D* other = Projectile("other", {0.5f, 0.0f}, 0.0f, true);
    engine.StepFrames(1);

    Destroy(zone);
    engine.StepFrames(2);
    EXPECT_EQ(arrowLog->events, (Events{"enter zone"})) << "no message about a collider that is gone";

    Destroy(arrow->gameObject());
    engine.StepFrames(2);
    // The flight of the destroyed arrow is dropped while the other one's stays, and the list is
    // empty once that is destroyed as well.
    EXPECT_EQ(physics->flights().size(), 1u);
    Destroy(other->gameObject());
    engine.StepFrames(1);
    EXPECT_EQ(physics->flights().size(), 0u);
}

}  // namespace
}  // namespace fw::testing
