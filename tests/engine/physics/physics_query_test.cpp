/*
 * Checks point and ray queries against a small fixed scene, and what the same calls give when no
 * physics system was added. SetUp places three box colliders that differ in extent, depth and
 * layer, and the expected answers follow from those numbers. The scene tests step no frame, so a
 * collider must be findable as soon as it is set up.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics2d.h"
#include "tests/engine/physics/physics_fixture.h"

namespace fw::testing {
namespace {

class QueryTest : public PhysicsTest {
  protected:
    // Back covers -2 to 2 on both axes, front covers x 0 to 2 and side covers x 5 to 7, both with
    // y -1 to 1. Front has the smaller z, so it is expected before back where they overlap.
    void SetUp() override {
        // Three overlapping boxes at different depths, one a trigger, one on another layer.
        back = Box("back", {0.0f, 0.0f}, {4.0f, 4.0f});
        back->transform()->SetPosition({0.0f, 0.0f, 5.0f});
        front = Box("front", {1.0f, 0.0f}, {2.0f, 2.0f});
        front->transform()->SetPosition({1.0f, 0.0f, -1.0f});
        front->GetComponent<Collider2D>()->SetIsTrigger(true);
        side = Box("side", {6.0f, 0.0f}, {2.0f, 2.0f});
        side->SetLayer(4);
        side->GetComponent<Collider2D>()->SetEnabled(false);
        side->GetComponent<Collider2D>()->SetEnabled(true);  // the layer is read on enabling
    }

    static std::string Name(const Collider2D* c) { return c ? c->gameObject()->name() : "none"; }

    GameObject* back = nullptr;
    GameObject* front = nullptr;
    GameObject* side = nullptr;
};

TEST_F(QueryTest, OverlapPointFindsTheNearestColliderOnTheMaskedLayers) {
    struct Case {
        glm::vec2 point;
        uint32_t mask;
        const char* expected;
    };
    // The mask ~(1u << 4) leaves out side's layer, while 1u << 4 alone leaves out the other two
    // boxes.
    for (const Case& c :
         {Case{{1.5f, 0.5f}, Physics2D::kAllLayers, "front"},
          Case{{-1.5f, 0.5f}, Physics2D::kAllLayers, "back"},
          Case{{6.0f, 0.0f}, Physics2D::kAllLayers, "side"}, Case{{6.0f, 0.0f}, ~(1u << 4), "none"},
          Case{{1.5f, 0.5f}, 1u << 4, "none"}, Case{{3.0f, 3.0f}, Physics2D::kAllLayers, "none"}}) {
        EXPECT_EQ(Name(Physics2D::OverlapPoint(c.point, c.mask)), c.expected)
            << c.point.x << "," << c.point.y;
    }
    const std::vector<Collider2D*> all = Physics2D::OverlapPointAll({1.5f, 0.5f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(Name(all[0]), "front");
    EXPECT_EQ(Name(all[1]), "back");

    front->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Name(Physics2D::OverlapPoint({1.5f, 0.5f})), "back") << "a disabled collider is not found";
}

TEST_F(QueryTest, RaycastReportsTheNearestSurfaceItCrosses) {
    // The direction has length 2, yet the distance is in world units: from x = 10 to side's right
    // edge at x = 7 is 3, not 1.5.
    const RaycastHit2D hit = Physics2D::Raycast({10.0f, 0.0f}, {-2.0f, 0.0f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(Name(hit.collider), "side");
    EXPECT_NEAR(hit.point.x, 7.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, 1.0f, 1e-4f);

    // Front and back both end at x = 2, 8 units from the start, so this is a tie in distance and
    // the box with the smaller z is expected.
    const RaycastHit2D skipSide = Physics2D::Raycast({10.0f, 0.0f}, {-1.0f, 0.0f}, 100.0f, ~(1u << 4));
    EXPECT_EQ(Name(skipSide.collider), "front") << "the trigger in front of the back box";
    EXPECT_NEAR(skipSide.distance, 8.0f, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({10.0f, 0.0f}, {-1.0f, 0.0f}, 2.5f)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({10.0f, 0.0f}, {0.0f, 0.0f})) << "no direction";
    EXPECT_FALSE(Physics2D::Raycast({10.0f, 0.0f}, {1.0f, 0.0f})) << "nothing that way";
}

TEST(PhysicsWithoutSystem, ComponentsAndQueriesDoNothing) {
    Engine engine;
    GameObject* o = GameObject::Create("o");
    o->AddComponent<BoxCollider2D>();
    auto* body = o->AddComponent<Rigidbody2D>();
    body->AddForce({10.0f, 0.0f});
    engine.StepFrames(5);
    EXPECT_EQ(o->transform()->position(), glm::vec3(0.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::gravity(), glm::vec2(0.0f, -9.81f));
}

}  // namespace
}  // namespace fw::testing
