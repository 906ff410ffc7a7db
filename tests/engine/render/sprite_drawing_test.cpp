/*
 * Checks the triangles that SpriteDrawing::Append puts into a mesh for plain, mirrored,
 * nine-sliced and partly filled sprites, without a renderer. A test sets its Options, appends to
 * an empty TriangleMesh, then compares single vertices or judges the whole shape through MeshArea
 * and Covers. The whole-shape checks leave open how the shape is cut into triangles, which suits
 * the radial fills. Nearly all the expected texture coordinates follow from the region and borders
 * that MakeSprite sets.
 */
#include "engine/render/sprite_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fw {
namespace {

/// A texture that only has a size, enough to check texture coordinates.
class SizedTexture : public Texture {
  public:
    SizedTexture(int width, int height) : Texture(width, height) {}
};

/// A 40 x 20 pixel sprite cut at (10, 30) from a 100 x 100 texture, with 4 px borders left and right and
/// 2 px borders bottom and top.
Sprite MakeSprite() {
    Sprite sprite;
    sprite.texture = std::make_shared<SizedTexture>(100, 100);
    // Given as x, y, width, height in texture pixels: u runs from 10 / 100 = 0.1 to 50 / 100 =
    // 0.5, and v from 0.3 at the region's top to 0.5 at its bottom.
    sprite.region = {10, 30, 40, 20};
    sprite.border = {4, 2, 4, 2};
    return sprite;
}

// Local units are pixels with y up; the screen is 200 px tall with y down.
const glm::mat3 kFlipToScreen(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(0, 200, 1));

// The sign tells on which side of a the vector b lies, and the size is twice the area of the
// triangle they span.
float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

float TriangleArea(const TriangleMesh& mesh, size_t first) {
    const glm::vec2 a = mesh.vertices[mesh.indices[first]].position;
    const glm::vec2 b = mesh.vertices[mesh.indices[first + 1]].position;
    const glm::vec2 c = mesh.vertices[mesh.indices[first + 2]].position;
    // The absolute value makes the winding irrelevant, as the flip to the screen reverses it.
    return std::abs(Cross(b - a, c - a)) / 2;
}

float MeshArea(const TriangleMesh& mesh) {
    float area = 0;
    // Overlapping triangles count twice, so a sum equal to the rectangle's area speaks against
    // both overlaps and gaps.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) area += TriangleArea(mesh, i);
    return area;
}

bool Covers(const TriangleMesh& mesh, const glm::vec2& p) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
        // The point is outside only if it lies left of one edge and right of another. This works
        // for either winding, and a point exactly on an edge gives a zero and counts as covered.
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(SpriteDrawingTest, SimpleQuadMapsTheRegionUprightOnScreen) {
    const Sprite sprite = MakeSprite();
    TriangleMesh mesh;
    SpriteDrawing::Options options;
    options.color = Color{1, 0, 0, 0.5f};
    // The rectangle is x, y, width, height in local units. The flip sends y 0 to 200 and y 20 to
    // 180, so the corners start at the bottom left and vertex 2 is the opposite one.
    SpriteDrawing::Append(mesh, &sprite, {0, 0, 40, 20}, kFlipToScreen, options);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ASSERT_EQ(mesh.indices.size(), 6u);
    // Bottom-left corner of the rectangle: bottom-left of the region (texture rows run downwards).
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(0, 200));
    EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0.1f, 0.5f));
    // Top-right.
    EXPECT_EQ(mesh.vertices[2].position, glm::vec2(40, 180));
    EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(0.5f, 0.3f));
    EXPECT_EQ(mesh.vertices[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(MeshArea(mesh), 800);
}

TEST(SpriteDrawingTest, FlipMirrorsAboutTheLocalOrigin) {
    const Sprite sprite = MakeSprite();
    TriangleMesh mesh;
    SpriteDrawing::Options options;
    options.flipX = true;
    SpriteDrawing::Append(mesh, &sprite, {-10, 0, 40, 20}, kFlipToScreen, options);
    // The rectangle spans x -10 to 30, so mirroring about x 0 puts its left edge at 10 and its
    // right edge at -30, while the texture coordinates stay with their vertices.
    EXPECT_EQ(mesh.vertices[0].position, glm::vec2(10, 200));  // the left edge went right
    EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0.1f, 0.5f));     // still showing the region's left edge
    EXPECT_EQ(mesh.vertices[1].position, glm::vec2(-30, 200));
}

TEST(SpriteDrawingTest, NineSliceKeepsBordersAndStretchesTheMiddle) {
    const Sprite sprite = MakeSprite();
    TriangleMesh mesh;
    SpriteDrawing::Options options;
    options.mode = SpriteDrawing::Mode::Sliced;
    options.borderScale = 2.0f;  // two local units per sprite pixel
    SpriteDrawing::Append(mesh, &sprite, {0, 0, 100, 50}, glm::mat3(1.0f), options);

    // A 4 x 4 grid, row by row from the bottom, and nine cells of two triangles.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    ASSERT_EQ(mesh.indices.size(), 54u);
    // Borders of 4 and 2 px at scale 2 take 8 and 4 units, so the inner lines fall at 8 and 100 -
    // 8 = 92 across, and at 4 and 46 up.
    const float xs[] = {0, 8, 92, 100}, ys[] = {0, 4, 46, 50};
    // The scale leaves the texture cuts alone: u is (10 + 4) / 100 = 0.14 and (50 - 4) / 100 =
    // 0.46, and v falls from 0.5 as y rises because texture rows run downwards.
    const float us[] = {0.1f, 0.14f, 0.46f, 0.5f}, vs[] = {0.5f, 0.48f, 0.32f, 0.3f};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vertex& v = mesh.vertices[row * 4 + column];
            EXPECT_FLOAT_EQ(v.position.x, xs[column]) << row << "," << column;
            EXPECT_FLOAT_EQ(v.position.y, ys[row]) << row << "," << column;
            EXPECT_NEAR(v.uv.x, us[column], 1e-6f) << row << "," << column;
            EXPECT_NEAR(v.uv.y, vs[row], 1e-6f) << row << "," << column;
        }
    }
    EXPECT_FLOAT_EQ(MeshArea(mesh), 5000);  // the cells tile the rectangle without overlap
}

TEST(SpriteDrawingTest, NineSliceShrinksBordersThatWouldOverlap) {
    const Sprite sprite = MakeSprite();
    TriangleMesh mesh;
    SpriteDrawing::Options options;
    options.mode = SpriteDrawing::Mode::Sliced;
    options.borderScale = 2.0f;  // borders 8 + 8 wide, in a rectangle 4 wide
    SpriteDrawing::Append(mesh, &sprite, {0, 0, 4, 50}, glm::mat3(1.0f), options);
    // The borders want 16 units and get 4, so each shrinks from 8 to 2. Both inner lines meet at x
    // 2, the middle column has no width, and the area is still 4 * 50 = 200.
    EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 2);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 2);
    EXPECT_FLOAT_EQ(MeshArea(mesh), 200);
}

TEST(SpriteDrawingTest, RadialFillSweepsClockwiseFromTwelveOClock) {
    const Sprite sprite = MakeSprite();
    SpriteDrawing::Options options;
    options.mode = SpriteDrawing::Mode::Filled;
    options.fillMethod = SpriteDrawing::FillMethod::Radial360;
    const glm::vec4 rect(0, 0, 100, 100);  // centre (50, 150) on screen

    struct Case {
        float amount;
        float area;
        bool topRight, bottomRight, topLeft;
    };
    const Case cases[] = {
        {0.0f, 0, false, false, false},
        {0.25f, 2500, true, false, false},
        {0.5f, 5000, true, true, false},
        {1.0f, 10000, true, true, true},
    };
    for (const Case& c : cases) {
        options.fillAmount = c.amount;
        TriangleMesh mesh;
        SpriteDrawing::Append(mesh, &sprite, rect, kFlipToScreen, options);
        EXPECT_NEAR(MeshArea(mesh), c.area, 0.01f) << c.amount;
        // The probe points are the centres of three quadrants, well away from the edges of the
        // sweep at these amounts, so rounding cannot tip the answer.
        EXPECT_EQ(Covers(mesh, {75, 125}), c.topRight) << c.amount;  // screen y is down
        EXPECT_EQ(Covers(mesh, {75, 175}), c.bottomRight) << c.amount;
        EXPECT_EQ(Covers(mesh, {25, 125}), c.topLeft) << c.amount;
    }
}

TEST(SpriteDrawingTest, RadialFillCanRunCounterClockwise) {
    // The fill method is left at its default, which must be a radial one for the quarter to land
    // in the top left. The null sprite shows that a fill needs no picture.
    SpriteDrawing::Options options;
    options.mode = SpriteDrawing::Mode::Filled;
    options.fillClockwise = false;
    options.fillAmount = 0.25f;
    TriangleMesh mesh;
    SpriteDrawing::Append(mesh, nullptr, {0, 0, 100, 100}, kFlipToScreen, options);
    EXPECT_NEAR(MeshArea(mesh), 2500, 0.01f);
    EXPECT_TRUE(Covers(mesh, {25, 125}));
    EXPECT_FALSE(Covers(mesh, {75, 125}));
}

TEST(SpriteDrawingTest, BarFillsKeepTheirOriginAndCutTheTexture) {
    const Sprite sprite = MakeSprite();
    SpriteDrawing::Options options;
    options.mode = SpriteDrawing::Mode::Filled;
    options.fillAmount = 0.25f;

    options.fillMethod = SpriteDrawing::FillMethod::Horizontal;
    TriangleMesh horizontal;
    SpriteDrawing::Append(horizontal, &sprite, {0, 0, 40, 20}, glm::mat3(1.0f), options);
    EXPECT_FLOAT_EQ(horizontal.vertices[2].position.x, 10);
    EXPECT_FLOAT_EQ(horizontal.vertices[2].uv.x, 0.2f);  // a quarter of the region's 40 px from x 10

    options.fillMethod = SpriteDrawing::FillMethod::Vertical;
    TriangleMesh vertical;
    SpriteDrawing::Append(vertical, &sprite, {0, 0, 40, 20}, glm::mat3(1.0f), options);
    // A quarter of 20 is 5 units up from the bottom edge. In the texture that is 5 rows up from
    // row 50, so v is 45 / 100 = 0.45.
    EXPECT_FLOAT_EQ(vertical.vertices[2].position.y, 5);
    EXPECT_FLOAT_EQ(vertical.vertices[2].uv.y, 0.45f);  // the bottom quarter of the region

    // An amount below zero adds no triangles at all, instead of a bar running backwards from its
    // origin.
    options.fillAmount = -1.0f;
    TriangleMesh none;
    SpriteDrawing::Append(none, &sprite, {0, 0, 40, 20}, glm::mat3(1.0f), options);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace fw
