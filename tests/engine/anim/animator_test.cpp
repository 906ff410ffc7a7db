/*
 * Steps an Engine by hand and checks what an Animator makes of it: the current state, its
 * normalized time, the bone transforms and the events fired. The fixture builds the clips and
 * registers them as states on one rig; a test then sets a trigger or calls Play, runs some frames
 * and compares. A trigger takes effect in the next frame, while Play takes effect inside the call.
 * The expected numbers rest on StepFrames running frames of 1/60 s, so a clip of one second spans
 * 60 of them.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

namespace fw {
namespace {

// Compares directions and not numbers, because an Euler angle may be read back a full turn away
// from the one written. For -30 and 330 the difference is 360, fmod makes it 0, and the gap is 0;
// for -90 and 260 it is 350, which the last line turns into 10.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
    return std::make_shared<AnimationClip>(length, loop);
}

/// An archer-like rig: archer > Body > Arm, with an Animator on the archer holding the game's states.
class AnimatorTest : public ::testing::Test {
  protected:
    Engine engine;
    // Members are initialised in declaration order, and each of these uses the ones above it: Body
    // needs the archer's transform, Arm needs Body.
    GameObject* archer = GameObject::Create("archer");
    Transform* body = GameObject::Create("Body", archer->transform())->transform();
    Transform* arm = GameObject::Create("Arm", body)->transform();
    Animator* animator = archer->AddComponent<Animator>();
    std::vector<std::string> log;

    void SetUp() override {
        auto idle = Clip(1.0f, true);
        idle->AddRotationKey("Arm", 0.0f, 0.0f)
            .AddRotationKey("Arm", 0.5f, 10.0f)
            .AddRotationKey("Arm", 1.0f, 0.0f);
        auto walk = Clip(0.5f, true);
        // Key times are fractions of the clip's length, not seconds: the key at 1.0 falls at the
        // end of this half-second clip, 30 frames after its start.
        walk->AddRotationKey("Arm", 0.0f, -30.0f).AddRotationKey("Arm", 1.0f, 30.0f);
        walk->AddPositionKey("Body", 0.0f, {0.0f, 0.0f}).AddPositionKey("Body", 1.0f, {0.0f, 1.0f});
        auto fire = Clip(1.0f, false);
        // The bow arm from straight down at 0 to straight up at 1.
        fire->SetSampler([](Pose& pose, float t) { pose.SetRotation("Arm", -90.0f + 180.0f * t); });
        auto fight = Clip(1.0f, true);
        fight->AddEvent(0.5f, "OnFight");
        auto hit = Clip(0.25f, false);
        hit->AddRotationKey("Body", 0.0f, 0.0f).AddRotationKey("Body", 1.0f, 20.0f);

        animator->AddState({.name = "idle", .clip = idle});
        animator->AddState({.name = "walk", .clip = walk});
        animator->AddState({.name = "fire", .clip = fire});
        animator->AddState({.name = "fight", .clip = fight});
        // The one state with a follower: hit does not loop, and at its end the animator goes on to
        // idle without a trigger.
        animator->AddState({.name = "hit", .clip = hit, .next = "idle"});
        // Each trigger has the name of the state it leads to. Fire gets none, so the tests reach
        // it through Play.
        for (const char* s : {"idle", "walk", "fight", "hit"}) animator->AddAnyStateTransition(s, s);
        // The fight clip holds nothing but the event's name; the handler that answers to it is
        // registered here, on the animator.
        animator->SetEventHandler("OnFight", [this] { Note("strike"); });
    }

    // The frame number in each entry lets a test check when an event fired as well as how often.
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
    std::string State() const { return animator->GetCurrentStateInfo(0).name; }
    float Time01() const { return animator->GetCurrentStateInfo(0).normalizedTime; }
    float ArmZ() const { return arm->localEulerAngles().z; }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndTriggersSwitchStates) {
    EXPECT_EQ(State(), "idle");
    // 30 of idle's 60 frames lead to 0.5, right on the middle key, which turns the arm to 10
    // degrees.
    engine.StepFrames(30);
    EXPECT_NEAR(Time01(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmZ(), 10.0f, 1e-3f);

    animator->SetTrigger("walk");
    engine.StepFrames(1);
    EXPECT_EQ(State(), "walk");
    EXPECT_EQ(Time01(), 0.0f) << "a state entered this frame shows its start";
    EXPECT_NEAR(AngleGap(ArmZ(), -30.0f), 0.0f, 1e-3f);
    // The frame that entered walk did not advance it, so these 15 frames alone count: 15 of 30 is
    // 0.5, and the body is halfway from y 0 to 1.
    engine.StepFrames(15);
    EXPECT_NEAR(Time01(), 0.5f, 1e-4f);
    EXPECT_NEAR(body->localPosition().y, 0.5f, 1e-4f) << "positions are posed too";

    animator->SetTrigger("walk");
    engine.StepFrames(1);
    EXPECT_NEAR(Time01(), 16.0f / 30.0f, 1e-4f) << "a trigger never restarts the state it is in";
    // An unknown trigger is ignored, and one reset before the next frame has no effect, so walk
    // goes on.
    animator->SetTrigger("no such trigger");
    animator->SetTrigger("fight");
    animator->ResetTrigger("fight");
    engine.StepFrames(1);
    EXPECT_EQ(State(), "walk");
}

TEST_F(AnimatorTest, LoopingClipsWrapAndOthersHoldTheirEnd) {
    animator->SetTrigger("walk");
    // One frame enters walk at 0 and 40 advance it: 40 / 30 is 1.333, which wraps to 10 / 30.
    engine.StepFrames(1 + 40);  // 40 frames of a 30-frame clip
    EXPECT_EQ(State(), "walk");
    EXPECT_NEAR(Time01(), 10.0f / 30.0f, 1e-4f);

    animator->Play("fire", 0, 0.0f);
    // 90 frames are 1.5 times the length of fire. Its time stops at exactly 1, where the sampler
    // gives -90 + 180 = 90 degrees.
    engine.StepFrames(90);
    EXPECT_EQ(Time01(), 1.0f);
    EXPECT_NEAR(AngleGap(ArmZ(), 90.0f), 0.0f, 1e-3f);
    EXPECT_FALSE(animator->GetCurrentStateInfo(0).loop);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceToTheNormalizedTime) {
    animator->Play("fire", 0, 0.75f);
    EXPECT_EQ(State(), "fire");
    EXPECT_EQ(Time01(), 0.75f);
    EXPECT_NEAR(AngleGap(ArmZ(), 45.0f), 0.0f, 1e-3f) << "posed before any frame runs";

    animator->Play("fire", 0, 1.5f);  // aiming backwards
    // The reported time stays as it was given; the limit to 0..1 applies to the pose. So 1.5 is
    // posed as 1 (90 degrees), and -0.5 below as 0 (-90 degrees).
    EXPECT_EQ(Time01(), 1.5f);
    EXPECT_NEAR(AngleGap(ArmZ(), 90.0f), 0.0f, 1e-3f)
        << "a clip that does not loop is posed at its nearest end";
    animator->Play("fire", 0, -0.5f);
    EXPECT_NEAR(AngleGap(ArmZ(), -90.0f), 0.0f, 1e-3f);

    animator->Play("walk", 0, 1.25f);
    EXPECT_EQ(Time01(), 0.25f) << "a looping clip wraps";
    animator->Play("walk");
    EXPECT_EQ(Time01(), 0.25f) << "without a time, a state that plays already goes on";
    // Changing to another state without a time starts that state at 0, unlike the repeated walk
    // above.
    animator->Play("idle");
    EXPECT_EQ(Time01(), 0.0f);

    animator->Play("no such state", 0, 0.5f);
    EXPECT_EQ(State(), "idle");
}

/// Aims every frame, as the player's controller does while dragging.
class Aimer : public Behaviour {
  public:
    // Has to be set before the first frame runs, since Update uses it unchecked.
    Animator* animator = nullptr;
    float t = 0.0f;
    void Update() override { animator->Play("fire", 0, t); }
};

// The time must still equal t after the frame: if the animator also advanced a state that Play had
// set in the same frame, 0.6 would read about 0.617. The last value, 0.5, steps backwards.
TEST_F(AnimatorTest, APlayEveryFrameShowsExactlyThatTimeWhateverTheSpeed) {
    Aimer* aimer = archer->AddComponent<Aimer>();
    aimer->animator = animator;
    for (float t : {0.6f, 0.61f, 0.62f, 0.5f}) {
        aimer->t = t;
        engine.StepFrames(1);
        EXPECT_EQ(Time01(), t);
        EXPECT_NEAR(AngleGap(ArmZ(), -90.0f + 180.0f * t), 0.0f, 1e-3f);
    }
}

TEST_F(AnimatorTest, SpeedZeroFreezesThePoseWithoutRewritingTheBones) {
    animator->SetTrigger("walk");
    // One frame to enter walk and nine to advance it, so the pose is frozen between keys at about
    // 0.3, with the arm in mid-swing.
    engine.StepFrames(10);
    animator->SetSpeed(0.0f);
    engine.StepFrames(1);
    const float frozenAt = Time01();
    const float frozenZ = ArmZ();
    // Comparing angles cannot tell a rewrite of the same value from no write at all; the version
    // is compared for that.
    const uint64_t version = arm->worldVersion();
    engine.StepFrames(30);
    EXPECT_EQ(Time01(), frozenAt);
    EXPECT_EQ(ArmZ(), frozenZ);
    EXPECT_EQ(arm->worldVersion(), version)
        << "a still pose writes nothing, so bodies following it can sleep";

    animator->SetSpeed(1.0f);
    // The walk resumes from the frozen time. The 30 frames spent at speed zero are not made up.
    engine.StepFrames(3);
    EXPECT_NEAR(Time01(), frozenAt + 3.0f / 30.0f, 1e-4f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameJumpsOverThem) {
    animator->SetTrigger("fight");
    engine.StepFrames(1);  // enters fight
    engine.StepFrames(29);
    EXPECT_TRUE(log.empty());
    engine.StepFrames(1);  // 30 frames: exactly the event's time
    EXPECT_EQ(log, (std::vector<std::string>{"strike@31"}));
    // One whole pass of 60 frames brings one more strike, at frame 91.
    engine.StepFrames(60);
    EXPECT_EQ(log.size(), 2u);

    engine.StepFrames(50);  // a third of the way into the third pass
    // Frame 141 left the time at 140 / 60 = 2.333 passes. This frame moves it to 2.633, past the
    // event at 2.5, so the strike carries frame 142.
    engine.Frame(0.3f);     // jumps over its event
    EXPECT_EQ(log, (std::vector<std::string>{"strike@31", "strike@91", "strike@142"}));

    animator->SetSpeed(10.0f);
    // 0.3 s at speed 10 is three passes, from 2.633 to 5.633, and crosses the event at 3.5, 4.5
    // and 5.5: three strikes on top of the three before.
    engine.Frame(0.3f);  // three passes in one frame
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(AnimatorTest, AnEventMaySwitchTheStateOrDestroyTheObject) {
    auto clip = Clip(1.0f, false);
    clip->AddEvent(0.25f, [this] {
        Note("switch");
        animator->Play("idle", 0, 0.0f);
    });
    clip->AddEvent(0.5f, [this] { Note("never: the state was left"); });
    clip->AddEvent(0.75f, [this] { Note("never either"); });
    animator->AddState({.name = "switching", .clip = clip});
    animator->Play("switching", 0, 0.0f);
    // Moves the time from 0 to 0.3 and so over the event at 0.25, whose handler leaves the state.
    // The later events belong to a state no longer playing, so the second frame must not reach
    // them.
    engine.Frame(0.3f);
    engine.Frame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"switch@1"}));
    EXPECT_EQ(State(), "idle");

    // At 0.1 s a pass, the 0.3 s frame below spans three passes. The first event destroys the
    // archer, and neither the event after it nor the further passes may fire, so the log ends with
    // one entry from frame 3.
    auto deadly = Clip(0.1f, true);
    deadly->AddEvent(0.5f, [this] {
        Note("destroy");
        Destroy(archer);
    });
    deadly->AddEvent(0.6f, [this] { Note("never"); });
    animator->AddState({.name = "deadly", .clip = deadly});
    animator->Play("deadly", 0, 0.0f);
    engine.Frame(0.3f);
    engine.StepFrames(3);
    EXPECT_EQ(log.back(), "destroy@3");
}

TEST_F(AnimatorTest, AStateWithANextOneFollowsItAtTheEndCarryingTheLeftover) {
    animator->SetTrigger("hit");
    engine.StepFrames(1);
    // The 15 frames use up the hit's 0.25 s exactly, so the leftover handed to idle is zero and
    // idle stands at its start. The next frame then shows 1 / 60.
    engine.StepFrames(15);  // the hit lasts 15 frames, then one more frame of idle
    EXPECT_EQ(State(), "idle");
    EXPECT_NEAR(Time01(), 0.0f, 1e-4f);
    engine.StepFrames(1);
    EXPECT_NEAR(Time01(), 1.0f / 60.0f, 1e-4f);
    EXPECT_GT(body->localEulerAngles().z, 18.0f) << "idle leaves the body where the hit put it";
}

TEST_F(AnimatorTest, BonesAreFoundByNameInactiveOnesIncludedAndRebound) {
    // The search for bones by name takes in inactive objects, so fire still poses the arm.
    arm->gameObject()->SetActive(false);
    animator->Play("fire", 0, 1.0f);
    EXPECT_NEAR(AngleGap(ArmZ(), 90.0f), 0.0f, 1e-3f);

    auto bow = Clip(1.0f, false);
    bow->AddRotationKey("Bow", 0.0f, 33.0f);
    animator->AddState({.name = "bow", .clip = bow});
    animator->Play("bow", 0, 0.0f);  // no bone "Bow" yet: nothing to pose
    // The failed search for "Bow" is remembered, so the new object stays at 0 through the next
    // Play. A bone added after its name was looked up needs a Rebind before it is posed.
    Transform* made = GameObject::Create("Bow", arm)->transform();
    animator->Play("bow", 0, 0.0f);
    EXPECT_EQ(made->localEulerAngles().z, 0.0f) << "looked for once";
    animator->Rebind();
    animator->Play("bow", 0, 0.0f);
    EXPECT_NEAR(made->localEulerAngles().z, 33.0f, 1e-3f);
}

TEST_F(AnimatorTest, ALaterLayerOverridesTheBonesItPoses) {
    auto aim = Clip(1.0f, false);
    aim->AddRotationKey("Arm", 0.0f, 70.0f);
    // Being the first state of layer 1, aim plays there without a trigger.
    animator->AddState({.name = "aim", .clip = aim}, 1);
    animator->SetTrigger("walk");
    // Walk is at 15 / 30, which alone would put the arm at 0 degrees and the body at y 0.5. Layer
    // 1 replaces the arm's angle with 70; aim has no key for Body, so walk's position stays.
    engine.StepFrames(16);
    EXPECT_NEAR(AngleGap(ArmZ(), 70.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(body->localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(animator->GetCurrentStateInfo(1).name, "aim");
    EXPECT_EQ(animator->GetCurrentStateInfo(2).name, "") << "no such layer";
}

}  // namespace
}  // namespace fw
