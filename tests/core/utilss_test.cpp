#include "core/utilss.h"

#include <gtest/gtest.h>

namespace fletchwold {
namespace {

struct AngleCase {
    glm::vec2 from;
    glm::vec2 to;
    float expected;
};

TEST(UtilssTest, AngleBetweenVectorsIsClockwiseFromFirstToSecond) {
    const AngleCase cases[] = {
        {{0, 1}, {1, 0}, 90},                         // a quarter turn clockwise
        {{1, 0}, {0, 1}, 270},                        // a quarter turn counter-clockwise
        {{1, 0}, {1, 0}, 0},                          // parallel
        {{1, 0}, {-1, 0}, 180},                       // opposite: the cross product is zero
        {{1, 0}, {1, -1}, 45},                        // lengths do not matter
        {{2, 0}, {1, 1}, 315},  {{0, 0}, {1, 0}, 0},  // no direction to measure from
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Utilss::AngleBetweenVectors(c.from, c.to), c.expected, 1e-3f)
            << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")";
    }
}

TEST(UtilssTest, AngleBetweenVectorsStaysBelowAFullTurn) {
    const float angle = Utilss::AngleBetweenVectors({1, 0}, {1, 1e-8f});
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
}

}  // namespace
}  // namespace fletchwold
