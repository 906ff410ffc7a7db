/*
 * Builds sequences of tweens, intervals and callbacks, steps the engine by whole frames and
 * compares the log of "what@frame" notes with the expected timeline. Times turn into frames at 60
 * per second, so 0.25 s is frame 15. The tests cover placement, long frames, loops, nesting, time
 * scale, and what happens when a sequence, a child or a target goes away. The closing death tests
 * cover children and edits that a sequence refuses.
 */
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace fw {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendedTweensFollowEachOtherCarryingTheLeftoverTime) {
    float a = 0.0f, b = 0.0f;
    Tweens::CreateSequence()
        .Append(Linear(&a, 1.0f, 0.25f).OnComplete(Noting("a")))
        .Append(Linear(&b, 1.0f, 0.25f).OnStart(Noting("b starts")).OnComplete(Noting("b")))
        .AppendCallback(Noting("callback"))
        .OnComplete(Noting("sequence"));
    // The first tween fills frames 1 to 15 and the second starts within frame 15, so after frame
    // 16 it has run for 1/60 s.
    engine.StepFrames(16);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, (1.0f / 60.0f) / 0.25f, 1e-4f) << "the second tween got the frame's time beyond the first";
    engine.StepFrames(14);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a@15", "b starts@15", "b@30", "callback@30", "sequence@30"}));
    // Further frames must add no notes once the sequence has completed.
    engine.StepFrames(10);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(SequenceTest, JoinInsertIntervalsAndCallbacksLandOnTheirFrames) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Join places b at the start of a, and Insert uses absolute times. The interval stretches the
    // end from 0.5 to 0.6 s, then PrependInterval shifts everything already placed by 0.05 s: c
    // starts at 0.15 s (frame 9), and the last callback runs at 0.65 s (frame 39).
    Tweens::CreateSequence()
        .Append(Linear(&a, 1.0f, 0.5f).OnComplete(Noting("a")))
        .Join(Linear(&b, 1.0f, 0.25f).OnComplete(Noting("b joined")))
        .Insert(0.1f, Linear(&c, 1.0f, 0.1f).OnStart(Noting("c")).OnComplete(Noting("c done")))
        .InsertCallback(0.2f, Noting("at 0.2"))
        .AppendInterval(0.1f)
        .AppendCallback(Noting("after the interval"))
        .PrependInterval(0.05f)
        .OnComplete(Noting("sequence"));
    engine.StepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"c@9", "c done@15", "at 0.2@15", "b joined@18", "a@33",
                                             "after the interval@39", "sequence@39"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, AFrameThatJumpsOverCallbacksRunsEachOnceInOrder) {
    float a = 0.0f;
    Tweens::CreateSequence()
        .InsertCallback(0.0f, Noting("0"))
        .Append(Linear(&a, 1.0f, 0.2f))
        .InsertCallback(0.1f, Noting("0.1"))
        .InsertCallback(0.2f, Noting("0.2"))
        .AppendInterval(1.0f)
        .AppendCallback(Noting("end"));
    engine.StepFrames(1);
    // This frame moves the sequence from 1/60 s to about 0.317 s, past the callbacks at 0.1 and
    // 0.2 s and the end of the tween.
    engine.Frame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"0@1", "0.1@2", "0.2@2"}));
    EXPECT_EQ(a, 1.0f);
    engine.Frame(0.3f);
    engine.Frame(0.3f);
    // The end callback sits at 0.2 + 1.0 = 1.2 s. Frame 4 reaches about 0.917 s and frame 5 about
    // 1.217 s.
    engine.Frame(0.3f);
    EXPECT_EQ(log.back(), "end@5");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndRunCallbacksEveryPass) {
    float a = 0.0f, b = 0.0f;
    Tweens::CreateSequence()
        .Append(Linear(&a, 1.0f, 0.25f))
        .Append(Linear(&b, 1.0f, 0.25f))
        .InsertCallback(0.1f, Noting("tick"))
        .SetLoops(2, LoopType::Restart)
        .OnComplete(Noting("done"));
    // One pass is 30 frames, so this is one frame into the second pass: a has been rewound and
    // moved on, while b is back at 0 waiting for its turn.
    engine.StepFrames(31);
    EXPECT_NEAR(a, (1.0f / 60.0f) / 0.25f, 1e-4f) << "the second pass starts again from the start values";
    EXPECT_EQ(b, 0.0f);
    engine.StepFrames(29);
    EXPECT_EQ(log, (std::vector<std::string>{"tick@6", "tick@36", "done@60"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, AYoyoSequencePlaysBackwardsAndRunsEachCallbackOncePerPass) {
    float a = 0.0f;
    Tweens::CreateSequence()
        .Append(Linear(&a, 1.0f, 0.25f))
        .InsertCallback(0.1f, Noting("mid"))
        .AppendCallback(Noting("turn"))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(Noting("done"));
    // A pass is 15 frames, so frame 21 is 6 frames into the way back.
    engine.StepFrames(21);
    EXPECT_NEAR(a, 1.0f - 6.0f / 15.0f, 1e-4f);
    engine.StepFrames(9);
    EXPECT_EQ(a, 0.0f);
    // On the way back 0.1 s is reached 0.15 s after the turn, at 0.4 s or frame 24. The callback
    // on the turn itself belongs to both passes but runs once.
    EXPECT_EQ(log, (std::vector<std::string>{"mid@6", "turn@15", "mid@24", "done@30"}));
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirSlot) {
    float a = 0.0f, b = 0.0f;
    Sequence inner = Tweens::CreateSequence()
                         .Append(Linear(&a, 1.0f, 0.1f).OnComplete(Noting("a")))
                         .Append(Linear(&b, 1.0f, 0.1f).OnComplete(Noting("b")))
                         .SetLoops(2, LoopType::Restart)
                         .OnComplete(Noting("inner"));
    // The delay and the interval add up to 0.15 s, so the inner sequence starts at frame 9. Its
    // two passes of 12 frames end at frame 33, and its children report completion in both passes.
    Tweens::CreateSequence()
        .AppendInterval(0.1f)
        .Append(inner)
        .AppendCallback(Noting("outer"))
        .SetDelay(0.05f);
    engine.StepFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"a@15", "b@21", "a@27", "b@33", "inner@33", "outer@33"}));
}

TEST_F(SequenceTest, TheWholeTreeFollowsTheSequencesUpdateSetting) {
    float a = 0.0f, b = 0.0f;
    // The outer setting wins over the child's own SetUpdate(false); otherwise b would stand still
    // at time scale 0 and the sequence would not finish at frame 12.
    Tweens::CreateSequence()
        .Append(Linear(&a, 1.0f, 0.1f))
        .Append(Linear(&b, 1.0f, 0.1f).SetUpdate(false))
        .SetUpdate(true)
        .OnComplete(Noting("done"));
    Time::SetTimeScale(0.0f);
    engine.StepFrames(12);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done@12"}));
}

TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsEverythingAfterIt) {
    float a = 0.0f, b = 0.0f;
    // Declared before the build so that the callback can capture it by reference; by the time it
    // runs, s holds the finished sequence.
    Sequence s;
    s = Tweens::CreateSequence()
            .Append(Linear(&a, 1.0f, 0.1f))
            .AppendCallback([&] { s.Kill(); })
            .AppendCallback(Noting("never"))
            .Append(Linear(&b, 1.0f, 0.1f))
            .OnComplete(Noting("never either"));
    engine.StepFrames(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingATargetOfANestedTweenStopsItsSequence) {
    GameObject* object = GameObject::Create("object");
    float a = 0.0f;
    Sequence s = Tweens::CreateSequence()
                     .Append(Linear(&a, 1.0f, 0.2f))
                     .Append(DOMoveX(object->transform(), 3.0f, 0.2f));
    engine.StepFrames(3);
    EXPECT_TRUE(Tweens::IsTweening(object));
    // The count is 1 for the whole sequence, although only its second child, which has not begun
    // yet, belongs to the object.
    EXPECT_EQ(Tweens::Kill(object), 1);
    EXPECT_FALSE(s.IsActive());
    engine.StepFrames(30);
    EXPECT_LT(a, 1.0f);
}

TEST_F(SequenceTest, ANestedTweenWhoseTargetDiesIsSkipped) {
    GameObject* object = GameObject::Create("object");
    float a = 0.0f;
    Tweens::CreateSequence()
        .Append(DOMoveX(object->transform(), 3.0f, 0.2f).OnComplete(Noting("never")))
        .Append(Linear(&a, 1.0f, 0.2f))
        .OnComplete(Noting("sequence"));
    engine.StepFrames(3);
    Destroy(object);
    engine.StepFrames(30);
    EXPECT_EQ(a, 1.0f);
    // The dead child's slot keeps its 12 frames, so the second tween still runs from frame 12 to
    // 24.
    EXPECT_EQ(log, (std::vector<std::string>{"sequence@24"}));
}

TEST_F(SequenceTest, ASequenceWithATargetDiesWithIt) {
    GameObject* object = GameObject::Create("object");
    float a = 0.0f;
    Sequence s = Tweens::CreateSequence().Append(Linear(&a, 1.0f, 0.2f)).SetTarget(object);
    engine.StepFrames(3);
    Destroy(object);
    EXPECT_FALSE(s.IsActive());
    engine.StepFrames(30);
    // The target belongs to the sequence itself, so the whole of it stops after 3 of 12 frames
    // instead of skipping one child.
    EXPECT_NEAR(a, 0.25f, 1e-4f);
}

using SequenceDeathTest = SequenceTest;

TEST_F(SequenceDeathTest, AnEndlessTweenIsRefused) {
    float a = 0.0f;
    Sequence s = Tweens::CreateSequence();
    // A child without an end would leave no time at which the next one could start. In builds with
    // NDEBUG this macro runs the statement without expecting a death.
    EXPECT_DEBUG_DEATH(s.Append(Linear(&a, 1.0f, 0.2f).SetLoops(-1)), "endless");
}

TEST_F(SequenceDeathTest, APlayingSequenceOrTweenIsRefused) {
    float a = 0.0f;
    Sequence s = Tweens::CreateSequence().Append(Linear(&a, 1.0f, 0.2f));
    TweenHandle playing = Linear(&a, 1.0f, 0.2f);
    // One frame sets both the sequence and the loose tween playing, which closes the first to
    // additions and bars the second from being nested.
    engine.StepFrames(1);
    EXPECT_DEBUG_DEATH(s.AppendInterval(1.0f), "already playing");
    EXPECT_DEBUG_DEATH(Tweens::CreateSequence().Append(playing), "already playing");
}

}  // namespace
}  // namespace fw
