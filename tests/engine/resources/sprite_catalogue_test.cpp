/*
 * Feeds catalogue text to the parser and checks which sprites can be looked up afterwards, first
 * from an inline string, then from the catalogue in the assets folder. A good sprite line has a
 * path and nine numbers: size, pivot, pixels per unit and four borders.
 */
#include "engine/resources/sprite_catalogue.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(SpriteCatalogueTest, ReadsSpriteLinesAndSkipsTheRest) {
    SpriteCatalogue catalogue;
    catalogue.Parse(
        "# sprite <path> ...\n"
        "sprite Sprites/Bow/0 120 40 0.25 0.5 100 0 0 0 0\n"
        "joint Bow Hand bow 0 0 1\n"
        "point StringTop Bow 10 20\n"
        "sprite Sprites/UI/frame 40 40 0.5 0.5 200 12 10 12 8\n"
        "sprite Sprites/Short 40 40\n"
        "sprite Sprites/Long 40 40 0.5 0.5 100 0 0 0 0 9\n"
        "sprite Sprites/Zero 0 40 0.5 0.5 100 0 0 0 0\n"
        "sprite Sprites/Words a b c d e f g h i\n");
    EXPECT_EQ(catalogue.size(), 2u);
    // Short has two numbers, Long ten, Zero a width of 0 and Words no numbers. The comment, joint
    // and point lines are passed over without being counted.
    EXPECT_EQ(catalogue.malformedLines(), 4);
    const SpriteCatalogue::Entry* bow = catalogue.Find("Sprites/Bow/0");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->size, glm::ivec2(120, 40));
    EXPECT_EQ(bow->pivot, glm::vec2(0.25f, 0.5f));
    const SpriteCatalogue::Entry* frame = catalogue.Find("Sprites/UI/frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pixelsPerUnit, 200.0f);
    EXPECT_EQ(frame->border, glm::vec4(12, 10, 12, 8));
    EXPECT_EQ(catalogue.Find("Sprites/Short"), nullptr);
}

TEST(SpriteCatalogueTest, TheBuildsCatalogueListsTheArchersParts) {
    SpriteCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(std::string(FW_ASSETS_DIR) + "/catalogue.txt"));
    EXPECT_EQ(catalogue.malformedLines(), 0);
    EXPECT_NE(catalogue.Find("Sprites/Archer/0/head"), nullptr);
    // A failed load also drops the entries of the load before it, so the size falls to 0.
    EXPECT_FALSE(catalogue.Load(std::string(FW_ASSETS_DIR) + "/no-such-catalogue.txt"));
    EXPECT_EQ(catalogue.size(), 0u);
}

}  // namespace
}  // namespace fw
