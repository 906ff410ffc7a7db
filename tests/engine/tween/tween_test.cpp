/*
 * Exercises single tweens through a fixture that owns an engine and a tween system. Each test
 * makes tweens on local values or on a transform, steps the engine in frames of 1/60 s and checks
 * values, callback notes and handles. A tween made between frames first advances in the next frame
 * and lands exactly on its end value in the frame that reaches its duration. Later tests cover
 * targets, rotation modes, callbacks that change the set of running tweens, and use without a
 * handle or a system.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace fw {
namespace {

// The distance between two angles in degrees, across the 0/360 seam.
float AngleGap(float a, float b) {
    // fmod drops whole turns, and the smaller of the two arcs is the gap: 359.99 and 0 differ by
    // 359.99 one way but by 0.01 the other.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

using ValueTweenTest = TweenFixture;

TEST_F(ValueTweenTest, RunsFromTheNextFrameAndEndsOnTheFrameItsDurationIsReached) {
    float value = 0.0f;
    Linear(&value, 1.0f, 0.25f).OnStart(Noting("start")).OnComplete(Noting("complete"));
    engine.StepFrames(1);
    EXPECT_NEAR(value, (1.0f / 60.0f) / 0.25f, 1e-4f) << "made before frame 1, it advances in frame 1";
    // After 14 of 15 frames the tween must not be finished yet; the single step below reaches 0.25
    // s.
    engine.StepFrames(13);
    EXPECT_LT(value, 1.0f);
    engine.StepFrames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "complete@15"}));
    engine.StepFrames(5);
    EXPECT_EQ(log.size(), 2u);
    // A finished tween leaves the system, so nothing is kept running for it.
    EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(ValueTweenTest, TheDefaultEaseIsOutQuad) {
    float value = 0.0f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    engine.StepFrames(15);
    // Half of the duration gives 1 - 0.5^2 = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(ValueTweenTest, TheDelayWaitsAndTheStartValueIsReadWhenItEnds) {
    float value = 0.0f;
    TweenHandle h =
        Linear(&value, 1.0f, 0.25f).SetDelay(0.25f).OnStart(Noting("start")).OnComplete(Noting("end"));
    engine.StepFrames(10);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(h.Elapsed(), 0.0f);
    value = 0.5f;  // moved by someone else during the delay
    engine.StepFrames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"start@15"}));
    // The delay is over but no tween time has passed, so the value is the one just read. A start
    // value captured at creation would pull it back to 0.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    engine.StepFrames(8);
    // The tween now covers only the remaining 0.5, but still in its full 15 frames.
    EXPECT_NEAR(value, 0.5f + 0.5f * (8.0f / 15.0f), 1e-4f);
    engine.StepFrames(7);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log.back(), "end@30");
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    int frames;  // of 1/60 s; one pass is 15 frames
    float value;
    bool alive;
};

// Frame 21 is 6 frames into the second pass: Restart gives 0.4, Yoyo 0.6, and Incremental, which
// starts from the previous end, 1.4. For the endless case 606 = 40 * 15 + 6; after an even number
// of passes it runs forwards again, at 0.4.
TEST_F(ValueTweenTest, LoopsRestartYoyoOrAddUp) {
    const LoopCase cases[] = {
        {"restart, in the second pass", 2, LoopType::Restart, 21, 6.0f / 15.0f, true},
        {"restart, at the end", 2, LoopType::Restart, 30, 1.0f, false},
        {"yoyo, coming back", 2, LoopType::Yoyo, 21, 1.0f - 6.0f / 15.0f, true},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 30, 0.0f, false},
        {"incremental, in the second pass", 2, LoopType::Incremental, 21, 1.0f + 6.0f / 15.0f, true},
        {"incremental, at the end", 3, LoopType::Incremental, 45, 3.0f, false},
        {"endless yoyo, at a turn", -1, LoopType::Yoyo, 45, 1.0f, true},
        {"endless yoyo, much later", -1, LoopType::Yoyo, 606, 6.0f / 15.0f, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0.0f;
        int completions = 0;
        TweenHandle h =
            Linear(&value, 1.0f, 0.25f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        engine.StepFrames(c.frames);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(h.IsActive(), c.alive);
        EXPECT_EQ(completions, c.alive ? 0 : 1);
        // The endless and unfinished tweens still write to locals of this loop body, so they must
        // be gone before the next case steps the engine.
        h.Kill();
    }
}

TEST_F(ValueTweenTest, UnscaledTweensRunWhileTheTimeScaleFreezesTheOthers) {
    float scaled = 0.0f, unscaled = 0.0f;
    Linear(&scaled, 1.0f, 0.25f);
    Linear(&unscaled, 1.0f, 0.25f).SetUpdate(true);
    // Set after both tweens are made, so the scale is applied while they run and not fixed at
    // creation.
    Time::SetTimeScale(0.0f);
    engine.StepFrames(15);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    Time::SetTimeScale(1.0f);
    // The frozen tween has lost nothing and needs its full 15 frames from here.
    engine.StepFrames(15);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(ValueTweenTest, PausedTweensWaitAndCompleteJumpsToTheEnd) {
    float a = 0.0f, b = 0.0f;
    TweenHandle pausing = Linear(&a, 1.0f, 0.5f);
    TweenHandle endless =
        Linear(&b, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete(Noting("endless done"));
    engine.StepFrames(6);
    pausing.Pause();
    EXPECT_FALSE(pausing.IsPlaying());
    engine.StepFrames(30);
    // It ran 6 of 30 frames before the pause. The 30 frames spent waiting count neither for the
    // value nor for Elapsed.
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    EXPECT_NEAR(pausing.Elapsed(), 0.1f, 1e-4f);
    pausing.Play();
    engine.StepFrames(3);
    // It goes on from where it stopped: 6 + 3 = 9 of 30 frames.
    EXPECT_NEAR(a, 0.3f, 1e-4f);

    // 39 frames: the endless one is in its second pass, coming back.
    endless.Complete();
    EXPECT_EQ(b, 0.0f) << "an endless tween completes the pass it is in";
    EXPECT_EQ(log, (std::vector<std::string>{"endless done@39"}));
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(ValueTweenTest, IntsRoundAndColoursStayInRange) {
    int count = 0;
    Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
    Color color = Color::Clear();
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color::White(), 0.5f)
        .SetEase(Ease::OutBack);
    float peak = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine.StepFrames(1);
        peak = std::max(peak, color.a);
        // The count climbs by 10 / 60 = 1/6 per frame. The extra margin allows exact halves, such
        // as 0.5 at frame 3, to fall to either side through float error.
        EXPECT_LE(std::fabs(count - (i + 1) / 6.0), 0.5 + 1e-3) << "rounded to the nearest";
    }
    EXPECT_EQ(peak, 1.0f) << "the overshoot is clipped";
    EXPECT_EQ(color, Color::White());
}

// The base fixture is constructed first, so the engine exists before the object is created here.
class TweenTargetTest : public TweenFixture {
  protected:
    GameObject* object = GameObject::Create("object");
    Transform* transform = object->transform();
};

TEST_F(TweenTargetTest, KillByTargetStopsItsTweensWithoutCompleting) {
    float other = 0.0f;
    Linear(&other, 1.0f, 0.5f);
    DOMoveX(transform, 10.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Noting("move done"));
    DOScale(transform, 2.0f, 0.5f).OnComplete(Noting("scale done"));
    engine.StepFrames(15);
    EXPECT_TRUE(Tweens::IsTweening(object)) << "a tween of a component is found through its game object";
    EXPECT_TRUE(Tweens::IsTweening(transform));

    // Both the move and the scale are counted; the tween on the plain float has no target and is
    // not touched.
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_FALSE(Tweens::IsTweening(transform));
    engine.StepFrames(30);
    EXPECT_NEAR(transform->position().x, 5.0f, 1e-4f) << "left where it was";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(other, 1.0f) << "other tweens go on";
}

TEST_F(TweenTargetTest, KillWithCompleteJumpsToTheEndFirst) {
    DOLocalMove(transform, {1.0f, 2.0f, 3.0f}, 1.0f).OnComplete(Noting("done"));
    engine.StepFrames(2);
    // Passing true writes the end value and runs OnComplete inside this call, hence the note at
    // frame 2 of a 60-frame tween.
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    EXPECT_EQ(transform->localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"done@2"}));
}

TEST_F(TweenTargetTest, ATweenDiesSilentlyWithItsTarget) {
    TweenHandle h =
        DOMove(transform, {5.0f, 0.0f, 0.0f}, 0.5f).OnUpdate(Noting("update")).OnComplete(Noting("done"));
    engine.StepFrames(3);
    Destroy(object);
    EXPECT_FALSE(h.IsActive()) << "the handle reads empty at once";
    engine.StepFrames(60);  // the transform is freed at the end of the first of these frames
    // The three notes are the updates of the three frames before the target was destroyed.
    EXPECT_EQ(log.size(), 3u) << "no update and no completion after the target went";
    EXPECT_EQ(tweens->count(), 0u);
}

// Fast takes the smaller arc, so 350 to 10 is +20 degrees and passes 0 halfway. FastBeyond360 uses
// the plain difference: 350 to 10 is -340 degrees and passes 180.
TEST_F(TweenTargetTest, RotationsTakeTheShortWayOrTheFullTurns) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        float halfway;  // z reported in [0, 360)
    } cases[] = {
        {"fast across zero", 350.0f, 10.0f, RotateMode::Fast, 0.0f},
        {"fast the other way", 10.0f, 350.0f, RotateMode::Fast, 0.0f},
        {"beyond 360, a full turn", 0.0f, 360.0f, RotateMode::FastBeyond360, 180.0f},
        {"beyond 360, long way round", 350.0f, 10.0f, RotateMode::FastBeyond360, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transform->SetLocalEulerAngles({0.0f, 0.0f, c.from});
        DOLocalRotate(transform, {0.0f, 0.0f, c.to}, 0.5f, c.mode).SetEase(Ease::Linear);
        engine.StepFrames(15);
        // An angle at the seam may be read as just under 360 or just over 0, so the gap is
        // compared instead of the raw value.
        EXPECT_NEAR(AngleGap(transform->localEulerAngles().z, c.halfway), 0.0f, 0.01f);
        // The second half finishes the tween, so it does not disturb the angle set for the next
        // case.
        engine.StepFrames(15);
        EXPECT_NEAR(AngleGap(transform->localEulerAngles().z, c.to), 0.0f, 0.01f);
    }
}

TEST_F(ValueTweenTest, CallbacksMayKillTheirOwnTweenOrStartTheNext) {
    float value = 0.0f;
    int updates = 0;
    // Captured by reference while still empty; the lambda reads it only in later frames, after the
    // assignment.
    TweenHandle self;
    self = Linear(&value, 1.0f, 0.5f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    self.OnComplete(Noting("never"));
    float chained = 0.0f;
    Linear(&chained, 1.0f, 0.05f).OnComplete([&] {
        Note("first");
        // Made during frame 3, the new tween first advances in frame 4 and so ends at frame 6.
        Linear(&chained, 0.0f, 0.05f).OnComplete(Noting("second"));
    });
    engine.StepFrames(12);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(value, 0.1f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"first@3", "second@6"}));
    EXPECT_EQ(chained, 0.0f);
}

TEST_F(ValueTweenTest, ACallbackMayKillEveryTween) {
    float a = 0.0f, b = 0.0f;
    Linear(&a, 1.0f, 0.5f).OnUpdate([] { Tweens::KillAll(); });
    Linear(&b, 1.0f, 0.5f);
    engine.StepFrames(3);
    EXPECT_GT(a, 0.0f);
    // Tween a has moved when its callback runs in frame 1, but b, made after it, is killed before
    // its own first step.
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(tweens->count(), 0u);
}

TEST_F(ValueTweenTest, AnEmptyHandleIgnoresEverything) {
    TweenHandle none;
    // The setters still return a handle on an empty one, so chains need no check. FAIL proves that
    // Complete below runs no callback.
    none.SetEase(Ease::Linear).SetDelay(1.0f).OnComplete([] { FAIL(); });
    none.Complete();
    none.Kill(true);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Elapsed(), 0.0f);
}

TEST(TweensWithoutSystemDeathTest, MakingATweenWithoutTheSystemIsAClearError) {
    // A bare engine is used because the fixture would add the system.
    Engine engine;
    float value = 0.0f;
    EXPECT_DEBUG_DEATH(Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f),
                       "no TweenSystem");
}

}  // namespace
}  // namespace fw
