/*
 * Checks that the font cache holds at most kMaxOpen fonts, closes those left unused longest and
 * reopens a closed font on demand.
 */
#include "engine/ui/font_cache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/resources/resources.h"

namespace fw {
namespace {

class FontCacheTest : public ::testing::Test {
  protected:
    FontCacheTest() { Resources::SetRoot(FW_ASSETS_DIR); }
};

TEST_F(FontCacheTest, KeepsOnlyTheMostRecentlyUsedFontsOpen) {
    TTF_Font* kept = FontCache::Get(20, false);
    ASSERT_NE(kept, nullptr);
    // Each pass asks for a new size and then touches size 20 again, so size 20 is at most one
    // request old whenever room must be made.
    for (int size = 30; size < 30 + 3 * static_cast<int>(FontCache::kMaxOpen); ++size) {
        ASSERT_NE(FontCache::Get(size, size % 2 == 0), nullptr) << size;
        EXPECT_LE(FontCache::openCount(), FontCache::kMaxOpen);
        EXPECT_EQ(FontCache::Get(20, false), kept) << "a font in use stays open";
    }
    EXPECT_EQ(FontCache::openCount(), FontCache::kMaxOpen);
}

TEST_F(FontCacheTest, AFontClosedForRoomOpensAgainAtItsSize) {
    TTF_Font* first = FontCache::Get(14, true);
    ASSERT_NE(first, nullptr);
    const int height = TTF_FontHeight(first);
    // Asking for kMaxOpen other sizes without touching size 14 pushes it out, so the next Get has
    // to open it anew. Metrics are compared because the pointer may differ.
    for (int size = 60; size < 60 + static_cast<int>(FontCache::kMaxOpen); ++size)
        FontCache::Get(size, false);
    TTF_Font* again = FontCache::Get(14, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TTF_FontHeight(again), height);
    EXPECT_EQ(TTF_FontAscent(again), TTF_FontAscent(FontCache::Get(14, true)));
}

}  // namespace
}  // namespace fw
