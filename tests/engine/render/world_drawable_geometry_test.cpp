#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace fw {
namespace {

/// 50 screen pixels per world unit, y flipped, world origin at screen (100, 100).
const glm::mat3 kWorldToScreen(glm::vec3(50, 0, 0), glm::vec3(0, -50, 0), glm::vec3(100, 100, 1));

SpritePtr Sprite200x100(const glm::vec2& pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->region = {0, 0, 200, 100};
    sprite->pivot = pivot;
    sprite->border = {20, 20, 20, 20};
    return sprite;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class WorldDrawableGeometryTest : public ::testing::Test {
  protected:
    Engine engine;
};

TEST_F(WorldDrawableGeometryTest, SpriteBoundsFollowPivotScaleAndRotation) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->bounds().size, glm::vec3(0.0f));  // nothing to draw yet
    sprite->SetSprite(Sprite200x100({0.25f, 0.0f}));
    sprite->transform()->SetPosition({1, 2, 3});
    ExpectNear(sprite->bounds().min(), {0.5f, 2, 3});
    ExpectNear(sprite->bounds().max(), {2.5f, 3, 3});

    sprite->transform()->SetLocalScale({2, 1, 1});
    sprite->transform()->SetEulerAngles({0, 0, 90});  // the 4 x 1 box stands up, turning about its pivot
    ExpectNear(sprite->bounds().min(), {0, 1, 3});
    ExpectNear(sprite->bounds().max(), {1, 5, 3});
}

TEST_F(WorldDrawableGeometryTest, SlicedSpritesTakeTheirSizeFromTheRendererNotTheSprite) {
    auto* sprite = GameObject::Create("Bar")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite200x100({0.0f, 0.5f}));
    sprite->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
    EXPECT_EQ(sprite->size(), glm::vec2(2, 1));  // starts at the sprite's own size
    sprite->SetSize({0.5f, 1});                  // a health bar at a quarter
    ExpectNear(sprite->bounds().max(), {0.5f, 0.5f, 0});
    sprite->SetSize({-1, 1});
    EXPECT_EQ(sprite->size(), glm::vec2(0, 1));
}

TEST_F(WorldDrawableGeometryTest, LineIsAStripOfItsWidthAroundThePoints) {
    auto* line = GameObject::Create("String")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.6f);
    line->SetStartColor(Color{1, 0, 0, 1});
    line->SetEndColor(Color{0, 0, 1, 0});
    TriangleMesh mesh;
    line->BuildMesh(kWorldToScreen, mesh);
    ASSERT_EQ(mesh.vertices.size(), 6u);  // two a point
    ASSERT_EQ(mesh.indices.size(), 12u);  // a quad a segment
    // The first point: 0.2 wide across the horizontal first segment (10 px), red.
    EXPECT_NEAR(glm::distance(mesh.vertices[0].position, mesh.vertices[1].position), 10, 1e-3f);
    EXPECT_NEAR(mesh.vertices[0].position.x, 100, 1e-3f);
    EXPECT_EQ(mesh.vertices[0].color, (Color{1, 0, 0, 1}));
    // The corner, half way along: mitred, so both edges keep the middle width of 0.4 (20 px).
    EXPECT_NEAR(std::abs(mesh.vertices[2].position.y - mesh.vertices[3].position.y), 20, 1e-3f);
    EXPECT_NEAR(std::abs(mesh.vertices[2].position.x - mesh.vertices[3].position.x), 20, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].color.a, 0.5f, 1e-5f);
    // The last point: 0.6 wide across the vertical segment (30 px), at the end colour.
    EXPECT_NEAR(glm::distance(mesh.vertices[4].position, mesh.vertices[5].position), 30, 1e-3f);
    EXPECT_NEAR(mesh.vertices[4].position.y, 0, 1e-3f);
    EXPECT_EQ(mesh.vertices[5].color, (Color{0, 0, 1, 0}));
}

TEST_F(WorldDrawableGeometryTest, LineInLocalSpaceMovesWithItsObject) {
    GameObject* bow = GameObject::Create("Bow");
    bow->transform()->SetPosition({1, 1, 0});
    auto* line = bow->AddComponent<LineRenderer>();
    line->SetUseWorldSpace(false);
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 1, 0});
    line->SetPosition(5, {9, 9, 9});  // outside the list: ignored
    EXPECT_EQ(line->GetPosition(5), glm::vec3(0.0f));
    TriangleMesh mesh;
    line->BuildMesh(kWorldToScreen, mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    const glm::vec2 start = (mesh.vertices[0].position + mesh.vertices[1].position) * 0.5f;
    const glm::vec2 end = (mesh.vertices[2].position + mesh.vertices[3].position) * 0.5f;
    EXPECT_NEAR(start.x, 150, 1e-3f);
    EXPECT_NEAR(start.y, 50, 1e-3f);
    EXPECT_NEAR(end.y, 0, 1e-3f);

    line->SetPositionCount(1);
    mesh.Clear();
    line->BuildMesh(kWorldToScreen, mesh);
    EXPECT_TRUE(mesh.empty());
}

}  // namespace
}  // namespace fw
