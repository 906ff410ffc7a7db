/*
 * Checks which textures the cache releases and when, first on local caches fed with times and
 * frames by hand, then through SpriteTexture on the shared cache. Track records a texture's size,
 * making time and release callback, Touch renews its last draw, and Forget drops the record
 * without a release. Trim releases idle textures until the idle ones left fit the budget. In the
 * second half the engine's frame clock drives Trim, and a released SpriteTexture is pending again
 * until its maker runs once more.
 */
#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/time.h"
#include "engine/render/sprite_texture.h"

namespace fw {
namespace {

constexpr size_t kMB = size_t{1} << 20;

/// Textures named by letter, each recording its release in a shared list.
class TrackedTextures {
  public:
    explicit TrackedTextures(TextureCache& cache) : cache_(cache) {}
    /// Made at `now` in `frame`, in `makeSeconds`.
    TextureCache::Handle Add(const std::string& name, size_t bytes, double now, uint64_t frame,
                             double makeSeconds = 0.001) {
        // The callback keeps this pointer, so the object must stay where it is and alive for as
        // long as the cache may trim.
        return cache_.Track(
            bytes, makeSeconds, [this, name] { released.push_back(name); }, now, frame);
    }
    std::vector<std::string> released;

  private:
    TextureCache& cache_;
};

TEST(TextureCacheTest, ReleasesTheLeastRecentlyDrawnIdleTexturesQuickestToMakeFirstUntilTheRestFit) {
    struct Case {
        const char* what;
        double now;
        size_t budget;
        // In the order of release: the oldest draw goes first, and within one frame the quickest
        // to make, so b (1 ms), c (3 ms) and a (6 ms) go before d.
        std::vector<std::string> released;
    };
    // 1 MB each, idle after 5 s. One screen drawn at second 0 in frame 0: a sky made in 6 ms, an icon b
    // in 1 ms, a ground c in 3 ms; then d (1 ms) at second 1 and e (6 ms) at second 3.
    const std::vector<Case> cases = {
        {"every texture idle, room for one and a half", 10.0, kMB + kMB / 2, {"b", "c", "a", "d"}},
        {"every texture idle, room for three: the sky stays", 10.0, 3 * kMB, {"b", "c"}},
        {"every texture idle, room for all", 10.0, 5 * kMB, {}},
        {"only the first four idle, room for one", 6.5, kMB, {"b", "c", "a"}},
        {"only the first four idle, no room", 6.5, 0, {"b", "c", "a", "d"}},
        {"none idle yet, no room", 4.0, 0, {}},
    };
    struct Made {
        const char* name;
        double second;
        uint64_t frame;
        double makeSeconds;
    };
    const Made made[] = {
        {"a", 0, 0, 0.006}, {"b", 0, 0, 0.001}, {"c", 0, 0, 0.003}, {"d", 1, 1, 0.001}, {"e", 3, 3, 0.006}};
    for (const Case& c : cases) {
        // Each case needs a fresh cache, as a trim takes its textures away for good.
        TextureCache cache({.idleBudgetBytes = c.budget, .idleSeconds = 5.0});
        TrackedTextures textures(cache);
        for (const Made& m : made) textures.Add(m.name, kMB, m.second, m.frame, m.makeSeconds);
        // Frame 100 is later than every draw, so age alone decides what is idle. At second 6.5, d
        // is 5.5 s old and idle but e only 3.5 s, and e does not count against the budget: with
        // room for 1 MB, d may stay beside it.
        const size_t released = cache.Trim(c.now, 100);
        EXPECT_EQ(textures.released, c.released) << c.what;
        EXPECT_EQ(released, c.released.size() * kMB) << c.what;
        EXPECT_EQ(cache.trackedBytes(), (5 - c.released.size()) * kMB) << c.what;
        EXPECT_EQ(cache.Trim(c.now, 101), 0u) << c.what << ": the rest fit, nothing more goes";
    }
}

TEST(TextureCacheTest, ADrawMovesATextureToTheBackAndOneDrawnThisFrameStays) {
    // With no budget and no age to reach, the only thing that can keep a texture is a draw in the
    // current frame.
    TextureCache cache({.idleBudgetBytes = 0, .idleSeconds = 0.0});
    TrackedTextures textures(cache);
    const TextureCache::Handle a = textures.Add("a", kMB, 0.0, 0);
    textures.Add("b", kMB, 1.0, 1);
    const TextureCache::Handle c = textures.Add("c", kMB, 2.0, 2);
    cache.Touch(a, 3.0, 3);
    cache.Touch(c, 4.0, 4);
    // Nothing counts as idle once drawn in the frame being trimmed, whatever the age and the budget.
    cache.Trim(4.0, 4);
    // The last draws are now b at 1, a at 3 and c at 4, so b goes before a although a was made
    // first.
    EXPECT_EQ(textures.released, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(cache.trackedCount(), 1u);
    // The time is the same as before and only the frame has moved on, which is enough to release
    // c.
    cache.Trim(4.0, 5);
    EXPECT_EQ(textures.released.back(), "c");
}

TEST(TextureCacheTest, AForgottenTextureIsNeitherCountedNorReleased) {
    TextureCache cache({.idleBudgetBytes = kMB, .idleSeconds = 1.0});
    TrackedTextures textures(cache);
    const TextureCache::Handle a = textures.Add("a", 3 * kMB, 0.0, 0);
    textures.Add("b", kMB, 0.0, 0);
    cache.Forget(a);
    // What is left equals the budget exactly, and that counts as fitting.
    EXPECT_EQ(cache.trackedBytes(), kMB);
    cache.Trim(10.0, 10);
    EXPECT_TRUE(textures.released.empty()) << "b alone fits the budget";
}

class SizedTexture : public Texture {
  public:
    SizedTexture(int width, int height, int madeAs) : Texture(width, height), serial(madeAs) {}
    // Tells which run of the maker produced the texture, so a remade one can be told from the
    // first.
    int serial;
};

/// The shared cache with a budget of nothing and an age of one second, on the engine's frame clock.
class SpriteTextureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // Saved before Configure replaces them, because the cache is shared by the whole process
        // and TearDown must put them back.
        saved_ = TextureCache::Shared().settings();
        TextureCache::Shared().Configure({.idleBudgetBytes = 0, .idleSeconds = 1.0});
        before_ = TextureCache::Shared().trackedCount();  // textures other tests left in a shared process
    }
    void TearDown() override {
        TextureCache::Shared().Configure(saved_);
        Time::Reset();
    }
    static void Frames(int count) {
        // Each round is a quarter of a second and ends with a trim, so a texture passes the age of
        // one second after more than four rounds without a draw.
        for (int i = 0; i < count; ++i) {
            Time::BeginFrame(0.25f);
            TextureCache::BeginDrawing();
            TextureCache::Shared().Trim(Time::unscaledTime(), Time::frameCount());
        }
    }

    size_t before_ = 0;

  private:
    TextureCache::Settings saved_;
};

TEST_F(SpriteTextureCacheTest, AReleasedTextureIsMadeAgainByItsMakerOnTheNextDraw) {
    int made = 0;
    std::vector<bool> requeued;  // each hand-back: true to be read before the frame's draw
    const SpriteTexture deferred = SpriteTexture::Deferred(
        [&made] {
            ++made;
            return std::make_shared<SizedTexture>(8, 4, made);
        },
        [&requeued](bool thisFrame) { requeued.push_back(thisFrame); });
    const SpriteTexture given(std::make_shared<SizedTexture>(2, 2, 0));
    Frames(1);
    ASSERT_NE(deferred.get(), nullptr);
    EXPECT_EQ(TextureCache::Shared().trackedCount(), before_ + 1) << "only a texture that can be remade";
    Frames(2);
    EXPECT_FALSE(deferred.pending()) << "drawn half a second ago: not idle yet";
    deferred.PrepareToDraw();  // not released: nothing to hand back
    deferred.get();
    // Five rounds are 1.25 s since the last get, which is past the age limit.
    Frames(5);
    EXPECT_TRUE(deferred.pending()) << "not drawn for over a second";
    // Of these five calls two hand the texture over: the first Prepare with false, and the first
    // PrepareToDraw with true, since that one is more urgent. The others ask for nothing new and
    // are dropped.
    deferred.Prepare();
    deferred.Prepare();
    deferred.PrepareToDraw();
    deferred.PrepareToDraw();
    deferred.Prepare();
    EXPECT_EQ(requeued, (std::vector<bool>{false, true}))
        << "handed back once per release, and again when it is wanted sooner";
    EXPECT_NE(given.get(), nullptr) << "a texture given made stays";
    // Takes whatever was counted so far, so the reading below shows only the remake caused by the
    // next get.
    TextureCache::Shared().TakeRemadeOnDraw();
    const auto* again = static_cast<const SizedTexture*>(deferred.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TextureCache::Shared().TakeRemadeOnDraw().count, 1)
        << "made by the draw before the warm-up got to it, though handed to it";
    EXPECT_EQ(made, 2);
    EXPECT_EQ(again->serial, 2);
    EXPECT_EQ(again->width(), 8);
    EXPECT_EQ(TextureCache::Shared().trackedCount(), 1u) << "tracked again; the rest released";
}

TEST_F(SpriteTextureCacheTest, ATextureGoneWithItsSpriteLeavesTheCache) {
    {
        // The block ends the life of the only handle, and its record has to leave the cache with
        // it.
        const SpriteTexture deferred =
            SpriteTexture::Deferred([] { return std::make_shared<SizedTexture>(4, 4, 1); });
        deferred.get();
        EXPECT_EQ(TextureCache::Shared().trackedCount(), before_ + 1);
    }
    EXPECT_EQ(TextureCache::Shared().trackedCount(), before_);
    // Two seconds pass, enough for a record left behind to be released and to call back into an
    // object that is gone.
    Frames(8);  // nothing left to release
}

}  // namespace
}  // namespace fw
