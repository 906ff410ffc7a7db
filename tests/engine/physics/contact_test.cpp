/*
 * Checks the contact messages of the 2D physics: who gets them, when they come, what a Collision2D
 * holds and what keeps them from being sent. Most tests drop a ball towards a box centred at y =
 * -2, step long enough for it to land or fall past, and read what a ContactLog gathered. A ball
 * still above y = -1.6 is resting on the box, and one far below has passed through. Other tests
 * change layers while objects touch, or destroy objects from inside a message.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace fw::testing {
namespace {

using Events = std::vector<std::string>;

TEST_F(PhysicsTest, TriggerEnterAndExitComeOnceEachAfterTheStep) {
    GameObject* zone = Box("zone", {0.0f, -2.0f}, {4.0f, 1.0f});
    zone->GetComponent<Collider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();

    engine.StepFrames(90);  // falls through the zone: a trigger stops nothing
    EXPECT_LT(ball->transform()->position().y, -4.0f);
    // Comparing the whole list also rules out a repeated enter while the ball is still inside the
    // zone.
    EXPECT_EQ(zoneLog->events, (Events{"enter ball", "exit ball"}));
    EXPECT_EQ(ballLog->events, (Events{"enter zone", "exit zone"}));
    EXPECT_FALSE(zoneLog->duringStep || ballLog->duringStep)
        << "messages come after the step, never inside it";
}

TEST_F(PhysicsTest, CollisionTellsTheOtherObjectsTagAndHowTheyMet) {
    GameObject* ground = Box("ground", {0.0f, -2.0f}, {10.0f, 1.0f});
    ground->SetTag("Ground");
    auto* groundLog = ground->AddComponent<ContactLog>();
    Rigidbody2D* ball = Ball("Ball", {0.0f, 0.0f});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();

    engine.StepFrames(120);
    // The object's name is in lower case, so this text can come only from its tag.
    EXPECT_EQ(ballLog->events, (Events{"hit Ground"}));
    EXPECT_EQ(groundLog->events, (Events{"hit Ball"}));
    EXPECT_GT(ball->transform()->position().y, -1.6f) << "the ball rests on the ground";

    // In a Collision2D, collider and rigidbody belong to the object that was met, while
    // otherCollider and otherRigidbody belong to the receiver.
    const Collision2D& hit = ballLog->last;
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr) << "the ground has no rigidbody";
    EXPECT_EQ(hit.otherRigidbody, ball);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-4f) << "pointing from the ground towards the ball";
    // The ground is 1 high and centred at -2, so its top lies at -2 + 0.5 = -1.5.
    EXPECT_NEAR(hit.contacts[0].point.y, -1.5f, 0.05f);
    EXPECT_GT(hit.relativeVelocity.y, 3.0f) << "the ground, seen from the falling ball, comes up";
    // Each side is told about the contact from its own view, so relative velocity and normal
    // change sign: the normal's y is 1 for the ball and -1 for the ground.
    EXPECT_NEAR(groundLog->last.relativeVelocity.y, -hit.relativeVelocity.y, 1e-5f);
    EXPECT_NEAR(groundLog->last.contacts[0].normal.y, -1.0f, 1e-4f);
}

TEST_F(PhysicsTest, MessagesGoToTheRigidbodysObjectToo) {
    GameObject* ground = Box("ground", {0.0f, -2.0f}, {10.0f, 1.0f});
    ground->SetTag("Ground");
    GameObject* arrow = GameObject::Create("arrow");
    auto* arrowLog = arrow->AddComponent<ContactLog>();
    // The body sits on the parent and the collider on the child. Both objects get the message, and
    // each hears it once.
    arrow->AddComponent<Rigidbody2D>();
    GameObject* tip = GameObject::Create("tip", arrow->transform());
    tip->AddComponent<CircleCollider2D>();
    auto* tipLog = tip->AddComponent<ContactLog>();

    engine.StepFrames(60);
    EXPECT_EQ(arrowLog->events, (Events{"hit Ground"}));
    EXPECT_EQ(tipLog->events, (Events{"hit Ground"}));
}

TEST_F(PhysicsTest, WhatIsOutOfTheWorldMeetsNothing) {
    struct Case {
        const char* name;
        // Applied when both objects exist but before the first step, so no contact has begun yet.
        void (*takeOut)(GameObject& ground, Rigidbody2D& ball);
    };
    const Case cases[] = {
        {"disabled ground collider",
         [](GameObject& g, Rigidbody2D&) { g.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"disabled ball collider",
         [](GameObject&, Rigidbody2D& b) { b.GetComponent<Collider2D>()->SetEnabled(false); }},
        {"inactive ground", [](GameObject& g, Rigidbody2D&) { g.SetActive(false); }},
        {"ball not simulated", [](GameObject&, Rigidbody2D& b) { b.SetSimulated(false); }},
    };
    for (const Case& c : cases) {
        GameObject* ground = Box("ground", {0.0f, -2.0f}, {10.0f, 1.0f});
        Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
        auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
        c.takeOut(*ground, *ball);
        engine.StepFrames(90);
        EXPECT_TRUE(ballLog->events.empty()) << c.name;
        Destroy(ground);
        Destroy(ball->gameObject());
        // Destroyed objects are released at the end of a frame, so this step clears the pair
        // before the next case builds one in the same place.
        engine.StepFrames(1);
    }
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhoMeets) {
    constexpr int kPlayerArrows = 8, kPlayer = 9, kEnemy = 10;
    Physics2D::IgnoreLayerCollision(kPlayerArrows, kPlayer);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPlayer, kPlayerArrows)) << "the matrix is symmetric";
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayerArrows, kEnemy));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kPlayerArrows, 40)) << "no such layer";

    struct Case {
        int ballLayer;
        int groundLayer;
        bool ignoreAfterCreation;  // set on fixtures that already exist
        bool meet;
    };
    // The first and third cases swap the same two layers and must agree. Enemy and player would
    // meet by default; that case ignores them only once its colliders exist, so the change has to
    // reach them too.
    for (const Case& c :
         {Case{kPlayerArrows, kPlayer, false, false}, Case{kPlayerArrows, kEnemy, false, true},
          Case{kPlayer, kPlayerArrows, false, false}, Case{kEnemy, kPlayer, true, false},
          Case{0, 0, false, true}}) {
        GameObject* ground = GameObject::Create("ground");
        ground->SetLayer(c.groundLayer);
        ground->transform()->SetPosition({0.0f, -2.0f, 0.0f});
        ground->AddComponent<BoxCollider2D>()->SetSize({10.0f, 1.0f});
        GameObject* ballObject = GameObject::Create("ball");
        ballObject->SetLayer(c.ballLayer);
        ballObject->AddComponent<Rigidbody2D>();
        ballObject->AddComponent<CircleCollider2D>();
        auto* log = ballObject->AddComponent<ContactLog>();
        if (c.ignoreAfterCreation) Physics2D::IgnoreLayerCollision(c.ballLayer, c.groundLayer);
        engine.StepFrames(60);
        EXPECT_EQ(!log->events.empty(), c.meet) << c.ballLayer << " vs " << c.groundLayer;
        // Takes back the case's own entry, so the matrix is unchanged for the cases that follow.
        if (c.ignoreAfterCreation) Physics2D::IgnoreLayerCollision(c.ballLayer, c.groundLayer, false);
        Destroy(ground);
        Destroy(ballObject);
        engine.StepFrames(1);
    }
}

TEST_F(PhysicsTest, IgnoringLayersThatTouchSeparatesThem) {
    GameObject* ground = GameObject::Create("ground");
    ground->SetLayer(3);
    ground->transform()->SetPosition({0.0f, -2.0f, 0.0f});
    ground->AddComponent<BoxCollider2D>()->SetSize({10.0f, 1.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
    engine.StepFrames(60);
    ASSERT_GT(ball->transform()->position().y, -1.6f);
    // The ball is already resting on the ground, so this has to end an existing contact and not
    // just prevent new ones.
    Physics2D::IgnoreLayerCollision(0, 3);
    engine.StepFrames(60);
    EXPECT_LT(ball->transform()->position().y, -3.0f)
        << "the ball falls through once the layers ignore each other";
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerRefiltersItsColliders) {
    // Has no effect at first, because the two objects start on layers that meet, as the assertion
    // on the resting ball confirms. It applies once the ground moves to layer 5, and the collider
    // that already exists has to take up the new layer.
    Physics2D::IgnoreLayerCollision(0, 5);
    GameObject* ground = Box("ground", {0.0f, -2.0f}, {10.0f, 1.0f});
    Rigidbody2D* ball = Ball("ball", {0.0f, 0.0f});
    engine.StepFrames(60);
    ASSERT_GT(ball->transform()->position().y, -1.6f);
    ground->SetLayer(5);
    engine.StepFrames(60);
    EXPECT_LT(ball->transform()->position().y, -3.0f);
}

/// Destroys whatever hits its object and its own collider that was hit; counts its calls in `hits`.
class Shredder : public Behaviour {
  public:
    // Kept as a reference so that several Shredders add to one count; the caller's int has to
    // outlive the messages.
    explicit Shredder(int& hits) : hits_(hits) {}
    void OnCollisionEnter2D(const Collision2D& collision) override {
        Destroy(collision.gameObject);
        Destroy(collision.otherCollider);
        ++hits_;
    }
    // Unlike a collision, a trigger costs only the object that entered; the Shredder's own
    // collider stays.
    void OnTriggerEnter2D(Collider2D* other) override {
        Destroy(other->gameObject());
        ++hits_;
    }

  private:
    int& hits_;
};

TEST_F(PhysicsTest, DestroyingInAContactMessageIsSafe) {
    int hits = 0;
    GameObject* ground = Box("ground", {0.0f, -2.0f}, {10.0f, 1.0f});
    ground->AddComponent<Shredder>(hits);
    // Both sides of each pair carry a Shredder, so it does not matter who hears first. If the
    // ground does, it destroys its own collider; if a ball does, it destroys the ground. Either
    // way the other pairs lose the side they share, and the count stops at 1.
    for (float x : {-2.0f, 0.0f, 2.0f}) Ball("ball", {x, 0.0f})->gameObject()->AddComponent<Shredder>(hits);

    engine.StepFrames(60);
    EXPECT_EQ(hits, 1) << "the three balls land in one step; the first message destroys one side of the "
                          "others, which are then dropped";

    GameObject* zone = Box("zone", {20.0f, -2.0f}, {2.0f, 2.0f});
    zone->GetComponent<Collider2D>()->SetIsTrigger(true);
    zone->AddComponent<Shredder>(hits);
    // Held in a Ref because the object is gone by the time it is checked, when a raw pointer would
    // dangle. Only the zone has a Shredder in this pair, so hits goes from 1 to 2.
    Ref<GameObject> late(Ball("late", {20.0f, 0.0f})->gameObject());
    engine.StepFrames(60);
    EXPECT_EQ(hits, 2);
    EXPECT_FALSE(late) << "destroyed by the trigger it entered";
    // Steps on after the destruction, so anything physics still held of the removed object would
    // have a chance to show.
    engine.StepFrames(10);
}

TEST_F(PhysicsTest, MessagesToDisabledBehavioursAreDropped) {
    GameObject* zone = Box("zone", {0.0f, -2.0f}, {4.0f, 1.0f});
    zone->GetComponent<Collider2D>()->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    // Only the log is switched off. The zone's collider stays in the world and the ball still
    // falls through it, so an empty list means that the messages were dropped.
    log->SetEnabled(false);
    Ball("ball", {0.0f, 0.0f});
    engine.StepFrames(90);
    EXPECT_TRUE(log->events.empty());
}

}  // namespace
}  // namespace fw::testing
