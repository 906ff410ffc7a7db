/*
 * Checks that a deferred SpriteTexture runs its maker once, at the first use, and that copies
 * share the result. Comparing with nullptr counts as a use, while pending() does not.
 */
#include "engine/render/sprite_texture.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class SizedTexture : public Texture {
  public:
    SizedTexture(int width, int height) : Texture(width, height) {}
};

TEST(SpriteTextureTest, DeferredTextureIsMadeOnceOnFirstUseAndSharedByCopies) {
    int made = 0;
    const SpriteTexture deferred = SpriteTexture::Deferred([&made] {
        ++made;
        return std::make_shared<SizedTexture>(8, 4);
    });
    const SpriteTexture copy = deferred;  // NOLINT(performance-unnecessary-copy-initialization): tested
    EXPECT_TRUE(deferred.pending());
    EXPECT_EQ(made, 0) << "nothing is rasterized before the texture is used";
    // This comparison already runs the maker, through the copy, so pending() must be checked
    // before it.
    ASSERT_FALSE(copy == nullptr);
    EXPECT_EQ(copy->width(), 8);
    EXPECT_EQ(deferred.get(), copy.get()) << "copies share the one texture";
    EXPECT_FALSE(deferred.pending());
    EXPECT_EQ(made, 1);
}

TEST(SpriteTextureTest, MakerThatMakesNothingRunsOnceAndLeavesNoTexture) {
    int made = 0;
    const SpriteTexture deferred = SpriteTexture::Deferred([&made] {
        ++made;
        return std::shared_ptr<Texture>();
    });
    EXPECT_TRUE(deferred == nullptr);
    // The second comparison shows that an empty result is remembered and not tried again.
    EXPECT_TRUE(deferred == nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(SpriteTexture() == nullptr);
    EXPECT_FALSE(SpriteTexture(std::make_shared<SizedTexture>(1, 1)) == nullptr);
}

}  // namespace
}  // namespace fw
