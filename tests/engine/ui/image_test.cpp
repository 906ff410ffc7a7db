/*
 * Checks the meshes that Image builds for filled and sliced sprites, and the limits and sizes
 * around them. Fills are judged by geometry rather than by vertex lists: Area tells how much is
 * covered and Centroid tells where, so the way a fill is cut into triangles does not matter. The
 * parameterised test runs one fill per FillCase; the plain tests cover the empty fill, clamping,
 * slicing and native size.
 */
#include "engine/render/triangle_mesh.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/case_name.h"

namespace fw {
namespace {

// Adds up half the absolute cross product of each index triple, so winding does not matter but
// overlapping triangles count twice.
float Area(const TriangleMesh& mesh) {
    float area = 0.0f;
    // Written as i + 2 < size so that an empty index list gives no pass; size() - 2 would wrap
    // around in unsigned arithmetic.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position,
                        b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

/// The centre of the covered area, on screen.
glm::vec2 Centroid(const TriangleMesh& mesh) {
    glm::vec2 sum(0.0f);
    float total = 0.0f;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec2 a = mesh.vertices[mesh.indices[i]].position,
                        b = mesh.vertices[mesh.indices[i + 1]].position,
                        c = mesh.vertices[mesh.indices[i + 2]].position;
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        // Weights each triangle's own centre by its area, so thin slivers hardly shift the result.
        sum += (a + b + c) / 3.0f * area;
        total += area;
    }
    // A mesh with no area returns the zero sum instead of dividing by zero.
    return total > 0.0f ? sum / total : sum;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    glm::vec2 centroid;  // screen pixels; the image covers (300..500, 540..740)
};

class RadialFillTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RadialFillTest, CoversThePartGivenByMethodOriginAndAmount) {
    const FillCase c = GetParam();
    Image* image = AddImage("Clock", {400, 640}, {200, 200});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    TriangleMesh mesh;
    image->BuildMesh(mesh, 1.0f);
    // A quarter of the 200 x 200 image must cover 10000 square pixels, give or take one.
    EXPECT_NEAR(Area(mesh), 200 * 200 * c.amount, 1.0f) << c.name;
    const glm::vec2 centroid = Centroid(mesh);
    EXPECT_NEAR(centroid.x, c.centroid.x, 1.0f) << c.name;
    EXPECT_NEAR(centroid.y, c.centroid.y, 1.0f) << c.name;
}

// The meaning of the origin number depends on the method: 2 is the top for Radial360, while 0 and
// 1 are left and right for Horizontal. Screen y grows downwards, so the clockwise quarter from the
// right covers (400..500, 640..740) and has its centre at (450, 690).
INSTANTIATE_TEST_SUITE_P(
    Fills, RadialFillTest,
    ::testing::Values(
        // A quarter from 12 o'clock clockwise is the top-right square of the clock.
        FillCase{"radial from top, clockwise", Image::FillMethod::Radial360, 2, true, 0.25f, {450, 590}},
        FillCase{
            "radial from top, counter-clockwise", Image::FillMethod::Radial360, 2, false, 0.25f, {350, 590}},
        FillCase{
            "radial from the right, clockwise", Image::FillMethod::Radial360, 1, true, 0.25f, {450, 690}},
        FillCase{"radial from the bottom", Image::FillMethod::Radial360, 0, true, 0.25f, {350, 690}},
        FillCase{"radial half from top", Image::FillMethod::Radial360, 2, true, 0.5f, {450, 640}},
        FillCase{"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.5f, {350, 640}},
        FillCase{"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.5f, {450, 640}},
        FillCase{"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.5f, {400, 590}}),
    [](const auto& test) { return CaseName(test.param.name); });

TEST_F(UiFixture, EmptyFillDrawsNothingAndAmountIsClamped) {
    Image* image = AddImage("Clock", {400, 640}, {200, 200});
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(-3.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    TriangleMesh mesh;
    image->BuildMesh(mesh, 1.0f);
    // At amount zero BuildMesh must add no geometry at all, not triangles of zero area.
    EXPECT_TRUE(mesh.empty());
    image->SetFillAmount(7.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UiFixture, SlicedImageKeepsItsCornersAndNativeSizeFollowsTheSprite) {
    auto sprite = std::make_shared<Sprite>();
    sprite->region = {0, 0, 64, 64};
    sprite->pixelsPerUnit = 100.0f;
    sprite->border = {16, 16, 16, 16};
    Image* image = AddImage("Frame", {360, 640}, {300, 100});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    TriangleMesh mesh;
    image->BuildMesh(mesh, 0.5f);
    // Four columns by four rows of shared vertices make the nine slices. This is an assertion
    // because the lines below index into the array.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    // Bottom row, second column: the left border is 16 canvas units wide whatever the width.
    EXPECT_NEAR(mesh.vertices[1].position.x - mesh.vertices[0].position.x, 16.0f, 0.01f);
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.5f, 1e-6f) << "the group alpha multiplies the colour";

    // The native size comes from the 64 x 64 region and replaces the 300 x 100 given above.
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), glm::vec2(64, 64));
}

}  // namespace
}  // namespace fw
