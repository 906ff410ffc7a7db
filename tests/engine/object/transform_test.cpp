/*
 * Checks how Transform combines local and world placement, reads rotations back as Euler angles
 * and keeps siblings in order. Tests that need objects build an Engine first; the angle test uses
 * only static conversions. Positions are compared with a small tolerance, since rotation leaves
 * rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/app/engine.h"
#include "engine/object/game_object.h"

namespace fw {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z;
}

TEST(TransformTest, ChildFollowsParentPlacement) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetPosition({2, 0, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    child->transform()->SetLocalPosition({1, 0, 0});
    // The local offset is scaled, then turned, then moved: (1, 0) becomes (2, 0), then (0, 2),
    // then (2, 2).
    ExpectNear(child->transform()->position(), {2, 2, 0});
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->transform()->up(), {-1, 0, 0});
}

TEST(TransformTest, ReparentKeepsWorldPlacementOnlyWhenAsked) {
    Engine engine;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform()->SetPosition({5, 0, 0});
    b->transform()->SetPosition({1, 1, 0});
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 0});
    // World (1, 1) less the parent's (5, 0) gives local (-4, 1). Detaching with false keeps those
    // local numbers, so they become the world position and the object jumps.
    ExpectNear(b->transform()->localPosition(), {-4, 1, 0});
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), {-4, 1, 0});
}

TEST(TransformTest, EulerAnglesReadInZeroTo360) {
    struct Case {
        float z;
        float expected;
    };
    // Angles come back wrapped into one turn: -90 + 360 = 270 and 450 - 360 = 90.
    for (const Case c : {Case{0, 0}, Case{-90, 270}, Case{450, 90}, Case{180, 180}}) {
        EXPECT_NEAR(Transform::QuatToEuler(Transform::EulerToQuat({0, 0, c.z})).z, c.expected, 1e-3f) << c.z;
    }
}

TEST(TransformTest, SiblingOrderAndCycleRefusal) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Refused because a is a child of root; the call leaves root without a parent.
    root->transform()->SetParent(a->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr) << "an object never becomes its own descendant";
}

}  // namespace
}  // namespace fw
