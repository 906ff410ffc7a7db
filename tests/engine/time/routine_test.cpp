/*
 * Steps an engine frame by frame and checks on which frame each coroutine resumes. Routines write
 * to their owner's log with the frame number attached, so one comparison covers both order and
 * timing. A routine belongs to the behaviour that started it and ends when that owner is
 * deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/behaviour.h"
#include "engine/object/game_object.h"

namespace fw {
namespace {

class Owner : public Behaviour {
  public:
    std::vector<std::string> log;
    void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::frameCount())); }
};

Routine WaitGame(Owner* o, float s) {
    o->Note("begin");
    co_await WaitForSeconds{s};
    o->Note("end");
}

Routine WaitReal(Owner* o, float s) {
    co_await WaitForSecondsRealtime{s};
    o->Note("real");
}

Routine Frames(Owner* o) {
    co_await NextFrame{};
    o->Note("next");
    co_await WaitForEndOfFrame{};
    o->Note("eof");
}

Routine Child(Owner* o) {
    co_await NextFrame{};
    o->Note("child");
}

Routine Parent(Owner* o) {
    co_await Child(o);
    o->Note("parent");
}

// The engine is declared first so that it exists before the object is created. Each test gets a
// new one, and its frame count starts at 0.
class RoutineTest : public ::testing::Test {
  protected:
    Engine engine;
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
};

TEST_F(RoutineTest, GameSecondsResumeOnTheFirstFrameAtOrAfterTheDeadline) {
    owner->StartRoutine(WaitGame(owner, 0.1f));
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin@0"})) << "a routine runs at once up to its wait";
    // Five frames make about 0.083 s, still short of 0.1 s.
    engine.StepFrames(5);
    EXPECT_EQ(owner->log.size(), 1u);
    engine.StepFrames(1);  // 6 frames of 1/60 s = 0.1 s
    EXPECT_EQ(owner->log.back(), "end@6");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0.0f);
    owner->StartRoutine(WaitGame(owner, 0.05f));
    owner->StartRoutine(WaitReal(owner, 0.05f));
    engine.StepFrames(10);
    // A wait of 0.05 s is three frames of real time, while the game clock has not moved in ten.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin@0", "real@3"}));
    Time::SetTimeScale(1.0f);
    engine.StepFrames(3);
    // The game wait starts counting only once the scale is back to 1: 10 frozen frames plus 3
    // gives frame 13.
    EXPECT_EQ(owner->log.back(), "end@13");
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    owner->StartRoutine(Frames(owner));
    engine.StepFrames(1);
    // The end of a frame comes after the resumption of NextFrame, so both waits finish within
    // frame 1.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"next@1", "eof@1"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItFirst) {
    owner->StartRoutine(Parent(owner));
    engine.StepFrames(1);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"child@1", "parent@1"}));
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrame) {
    bool flag = false;
    // The owner and flag are parameters, not captures: the lambda object dies with this statement,
    // while parameters are copied into the coroutine's own frame and last as long as it does.
    owner->StartRoutine([](Owner* o, bool* f) -> Routine {
        co_await WaitUntil{[f] { return *f; }};
        o->Note("flag");
    }(owner, &flag));
    engine.StepFrames(3);
    EXPECT_TRUE(owner->log.empty());
    flag = true;
    engine.StepFrames(1);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"flag@4"}));
}

TEST_F(RoutineTest, RoutinesStopWhenTheOwnerIsDeactivatedOrDestroyed) {
    owner->StartRoutine(WaitGame(owner, 0.05f));
    owner->gameObject()->SetActive(false);
    // Activating the object again does not revive the routine that was dropped; ten frames would
    // have been ample for its three-frame wait.
    owner->gameObject()->SetActive(true);
    engine.StepFrames(10);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"begin@0"}))
        << "a hidden object's pending steps never run";

    owner->StartRoutine(WaitGame(owner, 0.05f));
    Destroy(owner->gameObject());
    engine.StepFrames(10);
    EXPECT_EQ(engine.world().routines().count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutines) {
    owner->gameObject()->SetActive(false);
    RoutineHandle h = owner->StartRoutine(WaitGame(owner, 0.0f));
    EXPECT_FALSE(h.running());
    // Not even "begin" is logged: calling the coroutine function only creates the routine, and its
    // body runs once StartRoutine accepts it.
    EXPECT_TRUE(owner->log.empty());
}

TEST_F(RoutineTest, ARoutineCanStopItsOwnRoutines) {
    owner->StartRoutine([](Owner* o) -> Routine {
        co_await NextFrame{};
        o->StopAllRoutines();
        o->Note("after stop");  // the running step finishes; the routine never resumes again
        co_await NextFrame{};
        o->Note("never");
    }(owner));
    // Three frames are enough to reach "never", which would have come on frame 2.
    engine.StepFrames(3);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"after stop@1"}));
}

TEST_F(RoutineTest, StopByHandle) {
    RoutineHandle h = owner->StartRoutine(WaitGame(owner, 0.05f));
    EXPECT_TRUE(h.running());
    owner->StopRoutine(h);
    EXPECT_FALSE(h.running());
    // The wait would have ended on frame 3, so five frames show that the stopped routine stays
    // stopped.
    engine.StepFrames(5);
    EXPECT_EQ(owner->log.size(), 1u);
}

}  // namespace
}  // namespace fw
