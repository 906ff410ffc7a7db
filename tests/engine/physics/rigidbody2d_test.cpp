/*
 * Exercises rigid bodies and their colliders through whole engine frames: forces, gravity,
 * kinematic and mirrored transforms, leaving and rejoining the world, bad input, and how shapes
 * are built and shared out. The tests set up objects, step a known number of frames and compare
 * transforms, velocities or point queries with values worked out by hand. One frame is one physics
 * step of 1/60 second, so 60 frames stand for one second. Destroy takes effect during a later
 * frame, which is why a step follows it before the result is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/app/time.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace fw::testing {
namespace {

struct ForceCase {
    const char* name;
    float mass;
    glm::vec2 force;
    bool withShapes;     // mass spread over two colliders of different sizes
    bool beforeInWorld;  // force added while the object is still inactive
};

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Velocity after one step is force / mass / 60. The bare body gets 600 / 1 / 60 = 10, and the
// light arrow 350 / 0.1 / 60 = 58.33 across and 120 / 0.1 / 60 = 20 up.
TEST_P(ForceTest, OneStepOfForceGivesForceOverMassOverSixty) {
    const ForceCase& c = GetParam();
    GameObject* o = GameObject::Create("arrow");
    // When the object starts inactive, the mass and force below are set before the body is in the
    // world, so they have to be kept until SetActive(true) further down. In the other cases that
    // later call finds the object already active.
    o->SetActive(!c.beforeInWorld);
    // The two shapes differ in area, 0.2 for the box and about 0.28 for the circle. The expected
    // velocity uses the mass once, so SetMass has to give the total for the body and not a mass
    // per shape.
    if (c.withShapes) {
        o->AddComponent<BoxCollider2D>()->SetSize({2.0f, 0.1f});
        o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }
    auto* body = o->AddComponent<Rigidbody2D>();
    // Gravity would add to the y velocity in each step and spoil both the first comparison and the
    // later one that expects no change.
    body->SetGravityScale(0.0f);
    body->SetMass(c.mass);
    body->AddForce(c.force);
    o->SetActive(true);

    engine.StepFrames(1);
    const glm::vec2 expected = c.force / c.mass / 60.0f;
    EXPECT_FLOAT_EQ(body->velocity().x, expected.x);
    EXPECT_FLOAT_EQ(body->velocity().y, expected.y);
    EXPECT_NEAR(o->transform()->position().x, expected.x * Time::kFixedDeltaTime, 1e-6f)
        << "the step moves the transform with the new velocity";

    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(body->velocity().x, expected.x) << "the force lasts one step only";
    EXPECT_FLOAT_EQ(body->velocity().y, expected.y);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ForceTest,
                         ::testing::Values(ForceCase{"BareBody", 1.0f, {600.0f, 0.0f}, false, false},
                                           ForceCase{"LightArrow", 0.1f, {350.0f, 120.0f}, true, false},
                                           ForceCase{"HeavyBody", 25.0f, {-1000.0f, 0.0f}, true, false},
                                           ForceCase{
                                               "AddedWhileInactive", 0.2f, {300.0f, 40.0f}, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// With scale 1 and gravity -9.81, 30 steps give v = -9.81 * 30 / 60 = -4.905. The position is the
// sum of the velocities after each step, -9.81 / 3600 * (1 + 2 + ... + 30) = -9.81 * 465 / 3600 =
// -1.267. The smooth formula g * t * t / 2 would give -1.226 and miss the tolerance.
TEST_F(PhysicsTest, GravityAcceleratesEveryStepByItsScale) {
    EXPECT_EQ(Physics2D::gravity(), glm::vec2(0.0f, -9.81f));
    struct Case {
        float gravityScale;
        glm::vec2 gravity;
    };
    for (const Case& c : {Case{1.0f, {0.0f, -9.81f}}, Case{0.5f, {0.0f, -9.81f}}, Case{0.0f, {0.0f, -9.81f}},
                          Case{1.0f, {2.0f, -20.0f}}}) {
        Physics2D::SetGravity(c.gravity);
        Rigidbody2D* body = Ball("ball", {0.0f, 0.0f});
        body->SetGravityScale(c.gravityScale);
        const int steps = 30;
        engine.StepFrames(steps);
        const glm::vec2 g = c.gravity * c.gravityScale;
        const float dt = Time::kFixedDeltaTime;
        // Box2D integrates velocity first, then position with the new velocity.
        const glm::vec2 v = g * dt * float(steps);
        const glm::vec2 p = g * dt * dt * float(steps * (steps + 1) / 2);
        EXPECT_NEAR(body->velocity().x, v.x, 1e-4f) << c.gravityScale;
        EXPECT_NEAR(body->velocity().y, v.y, 1e-4f) << c.gravityScale;
        EXPECT_NEAR(body->transform()->position().x, p.x, 1e-4f) << c.gravityScale;
        EXPECT_NEAR(body->transform()->position().y, p.y, 1e-4f) << c.gravityScale;
        // The next ball starts at the same place, so the old one has to be gone first or the two
        // would overlap and push each other apart. The extra frame carries out the destruction.
        Destroy(body->gameObject());
        engine.StepFrames(1);
    }
}

// The rig moves 0.05 a frame for 90 frames, so the archer ends at x = 4.5 and the arm, one unit to
// its right, at 5.5. The body has to follow the transform here, the reverse of a dynamic body,
// whose transform follows the simulation.
TEST_F(PhysicsTest, KinematicLimbFollowsItsAnimatedTransformAndSleeps) {
    GameObject* archer = GameObject::Create("archer");
    GameObject* arm = GameObject::Create("arm", archer->transform());
    arm->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    arm->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
    auto* body = arm->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);

    for (int frame = 1; frame <= 90; ++frame) {
        archer->transform()->SetPosition({0.05f * frame, 0.0f, 0.0f});  // the animation moves the rig
        engine.StepFrames(1);
    }
    const glm::vec3 armAt = arm->transform()->position();
    EXPECT_NEAR(armAt.x, 0.05f * 90 + 1.0f, 1e-5f) << "the transform is the source, never overwritten";
    EXPECT_EQ(Physics2D::OverlapPoint(glm::vec2(armAt)), arm->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({1.0f, 0.0f}), nullptr) << "the shape left its first place";
    // This is asked right after the last of 90 moves, so being moved by the transform must not
    // count as activity that wakes the body.
    EXPECT_TRUE(body->IsSleeping()) << "moving a kinematic body by its transform lets it sleep";

    // The arm's local offset (1, 0) turned by 90 degrees becomes (0, 1), which puts it at (4.5,
    // 1). The arm's own local pose is untouched, so a change in a parent has to reach the shape,
    // even though the body was asleep.
    archer->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    engine.StepFrames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.05f * 90, 1.0f}), arm->GetComponent<Collider2D>())
        << "a turn of the parent swings the limb round";
}

// A parent scaled by -1 in x reverses the sense of local rotation. For the part to turn 90 degrees
// counter-clockwise in the world, its local angle has to go to -90. Copying the body's angle
// straight into the local rotation would turn it the wrong way.
TEST_F(PhysicsTest, DynamicBodyUnderMirroredParentTurnsItsTransformTheWayItSpins) {
    Physics2D::SetGravity({0.0f, 0.0f});
    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});  // faces left
    GameObject* part = GameObject::Create("part", enemy->transform());
    part->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    part->AddComponent<BoxCollider2D>();
    auto* body = part->AddComponent<Rigidbody2D>();
    // Drag would slow the spin, and the part would then fall short of the quarter turn that 90
    // degrees a second gives in 60 steps.
    body->SetAngularDrag(0.0f);
    body->SetAngularVelocity(90.0f);

    engine.StepFrames(60);
    const Transform* t = part->transform();
    // Taking the difference of two world points includes the parent's mirror, so it shows the
    // direction as it appears. It starts as (0, 1) and should end as (-1, 0).
    const glm::vec3 up = t->TransformPoint({0.0f, 1.0f, 0.0f}) - t->position();
    EXPECT_NEAR(up.x, -1.0f, 1e-3f) << "a quarter turn counter-clockwise as seen on screen";
    EXPECT_NEAR(up.y, 0.0f, 1e-3f);
    EXPECT_NEAR(t->position().x, -2.0f, 1e-5f) << "the mirrored parent keeps its child on the left";
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f) << "writing the pose back does not teleport the body";
}

TEST_F(PhysicsTest, ABodyOutOfTheSimulationRejoinsItWhereItsTransformWasTaken) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* o = GameObject::Create("o", holder->transform());
    o->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetSimulated(false);
    holder->transform()->SetPosition({4.0f, 1.0f, 0.0f});  // carried off, as a stuck arrow by its limb
    engine.StepFrames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({4.0f, 1.0f}), nullptr) << "out of the simulation";
    // No frame is stepped between this call and the queries, so the new place cannot come from a
    // simulation step. The old place at the origin must be empty at once as well.
    body->SetSimulated(true);
    EXPECT_NE(Physics2D::OverlapPoint({4.0f, 1.0f}), nullptr) << "back where its transform is, at once";
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
}

// The velocity is set while the object is inactive and then waits through ten frames out of the
// simulation. It has to survive both, as 3 units a second for 60 steps must then end at x = 3.
TEST_F(PhysicsTest, SettingsMadeOutsideTheWorldApplyWhenTheBodyIsMade) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<CircleCollider2D>();
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetVelocity({3.0f, 0.0f});
    body->SetGravityScale(0.0f);
    body->SetSimulated(false);
    o->SetActive(true);
    engine.StepFrames(10);
    EXPECT_EQ(o->transform()->position(), glm::vec3(0.0f)) << "not simulated: nothing moves";
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr) << "and nothing is found there";

    body->SetSimulated(true);
    engine.StepFrames(60);
    EXPECT_NEAR(o->transform()->position().x, 3.0f, 1e-4f);

    // Turning the object off takes its body out of the world, and the speed it had there is
    // dropped. This differs from SetSimulated(false) above, which keeps the velocity for later.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(body->velocity(), glm::vec2(0.0f)) << "a body that left the world comes back at rest";
}

// The good velocity of 1 is set first, so a refused call is told apart from one that resets to
// zero: the ball must still travel 1 unit in 60 steps. One NaN or infinity let into the solver
// would spread to the position and stay there.
TEST_F(PhysicsTest, NonFiniteInputLeavesTheBodyAsItWas) {
    Rigidbody2D* body = Ball("ball", {0.0f, 0.0f});
    body->SetGravityScale(0.0f);
    body->SetVelocity({1.0f, 0.0f});
    const float inf = std::numeric_limits<float>::infinity();
    body->SetVelocity({std::nanf(""), 0.0f});
    body->AddForce({inf, 0.0f});
    body->AddTorque(-inf);
    body->SetAngularVelocity(std::nanf(""));
    engine.StepFrames(60);
    EXPECT_NEAR(body->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_EQ(body->angularVelocity(), 0.0f);

    GameObject* flat = GameObject::Create("flat");
    // A zero scale has no inverse, so a world position cannot be turned back into a local one
    // under this parent. Dividing by it would leave infinity or NaN in the child's local position.
    flat->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    GameObject* child = GameObject::Create("child", flat->transform());
    child->AddComponent<CircleCollider2D>();
    child->AddComponent<Rigidbody2D>();
    engine.StepFrames(2);
    const glm::vec3 p = child->transform()->localPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y))
        << "a parent scaled to nothing is not written through";
}

// Follows the order used to stop a flying arrow. The velocities are cleared because a kinematic
// body goes on moving at whatever velocity it has, so changing the type alone would let the arrow
// drift on. The position is then compared exactly, with no tolerance.
TEST_F(PhysicsTest, StuckArrowStopsSimulating) {
    Rigidbody2D* arrow = Ball("arrow", {0.0f, 0.0f});
    arrow->SetVelocity({5.0f, 5.0f});
    engine.StepFrames(1);
    arrow->SetVelocity({0.0f, 0.0f});
    arrow->SetAngularVelocity(0.0f);
    arrow->SetIsKinematic(true);
    arrow->GetComponent<Collider2D>()->SetEnabled(false);
    const glm::vec3 at = arrow->transform()->position();
    engine.StepFrames(60);
    EXPECT_EQ(arrow->transform()->position(), at);
    EXPECT_TRUE(arrow->IsSleeping());
    EXPECT_FALSE(arrow->GetComponent<Collider2D>()->attachedRigidbody()) << "a disabled collider is out";
}

// A collider belongs to the first body found going up from its own object. Hand has no body, so it
// belongs to root's until limb, which is nearer, gets one. Adding or destroying a body therefore
// has to reassign the colliders below it, on child objects too.
TEST_F(PhysicsTest, CollidersJoinTheNearestRigidbody) {
    GameObject* root = GameObject::Create("root");
    auto* rootBody = root->AddComponent<Rigidbody2D>();
    GameObject* limb = GameObject::Create("limb", root->transform());
    auto* limbShape = limb->AddComponent<BoxCollider2D>();
    GameObject* hand = GameObject::Create("hand", limb->transform());
    hand->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
    auto* handShape = hand->AddComponent<CircleCollider2D>();
    EXPECT_EQ(limbShape->attachedRigidbody(), rootBody);
    EXPECT_EQ(handShape->attachedRigidbody(), rootBody);

    auto* limbBody = limb->AddComponent<Rigidbody2D>();
    EXPECT_EQ(limbShape->attachedRigidbody(), limbBody) << "a nearer body added later takes its shapes";
    EXPECT_EQ(handShape->attachedRigidbody(), limbBody);

    Destroy(limbBody);
    engine.StepFrames(1);
    EXPECT_EQ(limbShape->attachedRigidbody(), rootBody) << "and gives them back when it goes";

    rootBody->SetBodyType(RigidbodyType2D::Static);
    Destroy(rootBody);
    engine.StepFrames(1);
    // No body is left anywhere above the colliders, so they have no owner, yet they must remain in
    // the world and answer queries.
    EXPECT_EQ(handShape->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), limbShape) << "left alone, a collider stays where it is";
}

// The unscaled box covers x 0.5 to 1.5. With scale (2, 3) both offset and size grow, giving x 1 to
// 3 and y -1.5 to 1.5, so (2.9, 1.4) is inside and 0.9 is not. With scale -2 it covers -3 to -1,
// and the outside point at x = 2 is where an unmirrored box would be.
TEST_F(PhysicsTest, ShapesTakeTheTransformScaleAndMirror) {
    struct Case {
        glm::vec3 scale;
        glm::vec2 inside;
        glm::vec2 outside;
    };
    // A 1 x 1 box offset one unit to the right of its object.
    for (const Case& c :
         {Case{{1, 1, 1}, {1.4f, 0.0f}, {-1.0f, 0.0f}}, Case{{-1, 1, 1}, {-1.4f, 0.0f}, {1.0f, 0.0f}},
          Case{{2, 3, 1}, {2.9f, 1.4f}, {0.9f, 0.0f}}, Case{{-2, 1, 1}, {-2.9f, 0.0f}, {2.0f, 0.0f}}}) {
        GameObject* o = GameObject::Create("o");
        o->transform()->SetLocalScale(c.scale);
        o->AddComponent<BoxCollider2D>()->SetOffset({1.0f, 0.0f});
        EXPECT_NE(Physics2D::OverlapPoint(c.inside), nullptr) << c.scale.x << "," << c.scale.y;
        EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr) << c.scale.x << "," << c.scale.y;
        o->transform()->SetLocalScale({1, 1, 1});
        engine.StepFrames(1);
        EXPECT_NE(Physics2D::OverlapPoint({1.4f, 0.0f}), nullptr) << "a change of scale remakes the shape";
        // Back at scale 1, this box covers (1, 0), which the second case expects to be empty, so
        // it must be gone before the next case runs.
        Destroy(o);
        engine.StepFrames(1);
    }
}

TEST_F(PhysicsTest, PolygonsOfAnyShapeAndDegenerateShapes) {
    GameObject* o = GameObject::Create("l-shape");
    auto* polygon = o->AddComponent<PolygonCollider2D>();
    // An L of ten points (concave, more than one Box2D polygon can hold).
    polygon->SetPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 1.5f}});
    EXPECT_NE(Physics2D::OverlapPoint({2.5f, 0.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 2.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 2.0f}), nullptr) << "the notch of the L is empty";

    GameObject* flat = GameObject::Create("flat");
    // Neither shape has area: the box has no height and the three points lie on one line. Box2D
    // cannot make a polygon from either.
    flat->AddComponent<BoxCollider2D>()->SetSize({5.0f, 0.0f});
    auto* line = flat->AddComponent<PolygonCollider2D>();
    line->SetPoints({{0, 0}, {1, 1}, {2, 2}});
    auto* body = flat->AddComponent<Rigidbody2D>();
    engine.StepFrames(1);
    EXPECT_TRUE(flat->GetComponent<BoxCollider2D>()->bounds().size() == glm::vec2(0.0f))
        << "shapes with no area are left out rather than replaced by something else";
    // With no shape to spread its mass over, the body must still report 1 and not 0, by which a
    // force could not be divided.
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
}

}  // namespace
}  // namespace fw::testing
