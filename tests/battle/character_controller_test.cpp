/*
 * Plays pointer gestures against a hand-built archer and aiming controller, and checks the shot
 * strength, the bow's angle, the preview dots and the gestures that must be ignored. Each gesture
 * is queued in screen pixels converted from world units, and one engine frame delivers it to the
 * controller. The controller then poses the archer's "fire" animation, places the dots and, on an
 * accepted release, shoots through the archer, which records the force. The fixture registers the
 * arrow template first, then builds the archer, then the controller that links to it, and only
 * then starts the match.
 */
#include "battle/character_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/arrow.h"
#include "battle/character.h"
#include "battle/tut_group.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "tests/battle/match_fixture.h"

namespace fletchwold {
namespace {

/// An archer whose shots are noted (and loosed).
class RecordingArcher : public Character {
  public:
    std::vector<float> shots;
    void OnShoot(float force) override {
        // Noted before the base class looses the arrow, so a test can read the strength and also
        // follow a real flight.
        shots.push_back(force);
        Character::OnShoot(force);
    }
};

constexpr const char* kArrowTemplate = "Test/AimArrow";
// Shared by the arrow template and by the expected launch speed in the dot test, so the two cannot
// drift apart.
constexpr float kArrowMass = 0.1f;
constexpr int kDots = 10;

class CharacterControllerTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        Game().IsTutorial = false;
        // Registered before BuildArcher, which instantiates this template for the arrow in the
        // slot.
        fw::Templates::Register(kArrowTemplate, [](fw::Transform* parent) {
            fw::GameObject* root = fw::GameObject::Create("Arrow", parent);
            Arrow* arrow = root->AddComponent<Arrow>();
            arrow->Body = root->AddComponent<fw::Rigidbody2D>();
            arrow->Body->SetMass(kArrowMass);
            return root;
        });
        BuildArcher();
        BuildController();
        match->StartGame();
        level->ResetGame();
    }

    void BuildArcher() {
        fw::GameObject* root = fw::GameObject::Create("Player");
        root->transform()->SetPosition({-6.0f, -1.0f, 0.0f});
        archer = root->AddComponent<RecordingArcher>();
        fw::GameObject* slot = fw::GameObject::Create("Slot", root->transform());
        slot->transform()->SetLocalPosition({0.4f, 0.6f, 0.0f});
        fw::GameObject* arrow = fw::Instantiate(kArrowTemplate, slot->transform());
        // The arrow in the slot is only a pattern for the shots. Hidden, it is left out when a
        // test searches the world for flying arrows.
        arrow->SetActive(false);
        archer->ArrowTemp = arrow->GetComponent<Arrow>();
        archer->Arrows = {slot->transform()};
        // "fire" turns the arrow slot from straight down at 0 to straight up at 1, and holds there.
        auto fire = std::make_shared<fw::AnimationClip>(1.0f, false);
        fire->AddRotationKey("Slot", 0.0f, -90.0f).AddRotationKey("Slot", 1.0f, 90.0f);
        animator = root->AddComponent<fw::Animator>();
        // At speed 0 the clip does not run on by itself, so its normalized time is whatever the
        // controller last set. The slot's angle is -90 + 180 * time: 0.75 gives 45 degrees up.
        animator->AddState({.name = "fire", .clip = fire, .speed = 0.0f});
        archer->Animator = animator;
    }

    void BuildController() {
        fw::GameObject* root = fw::GameObject::Create("CharacterController");
        auto* area = root->AddComponent<fw::BoxCollider2D>();
        // Reaches 20 units to each side and 10 up and down from the origin, so the presses of
        // these tests land on it.
        area->SetSize({40.0f, 20.0f});
        area->SetIsTrigger(true);
        controller = root->AddComponent<CharacterController>();
        controller->PlayController = match;
        controller->Character = archer;
        for (int i = 0; i < kDots; ++i) {
            fw::GameObject* dot =
                fw::GameObject::Create("Dots[" + std::to_string(i) + "]", root->transform());
            // Hidden at first, so that a visible dot proves the controller drew a preview.
            dot->SetActive(false);
            controller->Dots.push_back(dot);
        }
        controller->SpriteRendererBegin =
            fw::GameObject::Create("Begin", root->transform())->AddComponent<fw::SpriteRenderer>();
        controller->SpriteRendererEnd =
            fw::GameObject::Create("End", root->transform())->AddComponent<fw::SpriteRenderer>();
        controller->AimLine =
            fw::GameObject::Create("AimLine", root->transform())->AddComponent<fw::LineRenderer>();
        // Called once the dots, both end sprites and the line are linked.
        controller->ResetGame();
        match->CharacterController = controller;
    }

    glm::vec2 Screen(const glm::vec2& world) const {
        // Lets the tests speak in world units, in which the drag lengths and thresholds are given,
        // whatever the screen size.
        const glm::vec3 p = camera->WorldToScreenPoint({world, 0.0f});
        return {p.x, p.y};
    }
    void Pointer(fw::PointerEventKind kind, const glm::vec2& world) {
        const glm::vec2 at = Screen(world);
        fw::Input::QueuePointer(kind, at.x, at.y);
        // A queued event is only handled when a frame runs. A drag therefore costs two frames and
        // a release one, which the flight test has to count.
        engine.StepFrames(1);
    }
    /// Press at `from`, drag to `to` (without releasing).
    void Drag(const glm::vec2& from, const glm::vec2& to) {
        Pointer(fw::PointerEventKind::Press, from);
        Pointer(fw::PointerEventKind::Move, to);
    }
    void Release(const glm::vec2& at) { Pointer(fw::PointerEventKind::Release, at); }

    bool GuidesShown() const { return controller->SpriteRendererBegin->gameObject()->activeSelf(); }
    float FireTime() const { return animator->GetCurrentStateInfo(0).normalizedTime; }

    // Declared before the event system, which takes a reference to it. Members are initialised in
    // order, and the engine already exists as part of the base class.
    fw::InputSystem* input = engine.AddSystem(std::make_unique<fw::InputSystem>());
    fw::EventSystem* events = engine.AddSystem(std::make_unique<fw::EventSystem>(*input));
    RecordingArcher* archer = nullptr;
    fw::Animator* animator = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, TheDragLengthSetsTheStrength) {
    struct Case {
        float drag, strength;
    };
    // The strength is 100 per unit of drag, held between 50 and 400: 0.3 would give 30 and is
    // raised to 50, and 6.0 would give 600 and is cut to 400.
    for (const Case& c : {Case{0.3f, 50.0f}, Case{1.0f, 100.0f}, Case{2.5f, 250.0f}, Case{4.0f, 400.0f},
                          Case{6.0f, 400.0f}}) {
        Drag({1.0f, 0.0f}, {1.0f - c.drag, 0.0f});
        EXPECT_NEAR(controller->CalcuForce(), c.strength, 0.01f) << "drag " << c.drag;
        // Ends the gesture, so the next case starts from a fresh press.
        Release({1.0f - c.drag, 0.0f});
    }
}

TEST_F(CharacterControllerTest, AShortReleaseCancelsTheShot) {
    struct Case {
        float drag;
        bool shoots;
    };
    // The limit itself still cancels: a drag of 0.5 shoots nothing, while 0.51 shoots with a
    // strength of 51.
    for (const Case& c : {Case{0.05f, false}, Case{0.5f, false}, Case{0.51f, true}, Case{3.0f, true}}) {
        archer->shots.clear();
        Drag({0.0f, 0.0f}, {-c.drag, 0.0f});
        Release({-c.drag, 0.0f});
        ASSERT_EQ(archer->shots.size(), c.shoots ? 1u : 0u) << "drag " << c.drag;
        if (c.shoots) {
            EXPECT_NEAR(archer->shots[0], std::max(50.0f, c.drag * 100.0f), 0.01f);
        }
        EXPECT_FALSE(GuidesShown()) << "an accepted release hides the guides, shot or not";
    }
}

TEST_F(CharacterControllerTest, TheBowAimsAgainstTheDrag) {
    struct Case {
        glm::vec2 drag;
        float fireTime;
    };
    // Straight down aims straight up; left aims forward; up aims down; down-left aims 45 degrees up.
    for (const Case& c : {Case{{0.0f, -2.0f}, 1.0f}, Case{{-2.0f, 0.0f}, 0.5f}, Case{{0.0f, 2.0f}, 0.0f},
                          Case{{-1.0f, -1.0f}, 0.75f}}) {
        // The aim is the drag reversed: (-1, -1) aims along (1, 1), 45 degrees up, which is 0.5 +
        // 45 / 180 = 0.75 of the clip.
        Drag({0.0f, 0.0f}, c.drag);
        EXPECT_NEAR(FireTime(), c.fireTime, 1e-4f) << c.drag.x << ", " << c.drag.y;
        Release(c.drag);
    }
}

TEST_F(CharacterControllerTest, FireTimeOfEveryDirection) {
    struct Case {
        glm::vec2 direction;
        float fireTime;
    };
    // The time is 0.5 + angle / 180 and is not clamped here. Aiming straight back gives 1.5, and
    // back and down, at -135 degrees, gives -0.25.
    for (const Case& c : {Case{{0, 1}, 1.0f}, Case{{1, 0}, 0.5f}, Case{{0, -1}, 0.0f}, Case{{-1, 0}, 1.5f},
                          Case{{-1, -1}, -0.25f}, Case{{1, 1}, 0.75f}}) {
        EXPECT_NEAR(CharacterController::FireTime(glm::normalize(c.direction)), c.fireTime, 1e-5f)
            << c.direction.x << ", " << c.direction.y;
    }
}

TEST_F(CharacterControllerTest, APressDrawsTheBowAndAVeryShortDragChangesNoAim) {
    Pointer(fw::PointerEventKind::Press, {0.0f, 0.0f});
    EXPECT_TRUE(GuidesShown());
    // A press alone poses the bow at 0.6, which is 18 degrees up in this clip. The drag of 0.05
    // that follows must leave it there.
    EXPECT_NEAR(FireTime(), 0.6f, 1e-5f);
    Pointer(fw::PointerEventKind::Move, {0.0f, -0.05f});
    EXPECT_NEAR(FireTime(), 0.6f, 1e-5f);
    EXPECT_FALSE(controller->Dots[0]->activeSelf()) << "no preview before a drag of 0.1";
}

TEST_F(CharacterControllerTest, TenDotsCoverTheFirstFortyFiveHundredthsOfTheFlight) {
    Drag({0.0f, 0.0f}, {-2.0f, -1.0f});
    const glm::vec3 start = archer->ArrowTemp->transform()->position();
    // A force acting for one physics step of 1/60 s changes the speed by force / mass / 60. This
    // is the launch velocity the preview has to assume.
    const glm::vec2 velocity = archer->GetForce(0, controller->CalcuForce()) / kArrowMass / 60.0f;
    for (int i = 0; i < kDots; ++i) {
        ASSERT_TRUE(controller->Dots[i]->activeSelf());
        // The dots are 0.05 s apart and the first lies on the arrow itself, so the tenth shows the
        // flight at 9 * 0.05 = 0.45 s.
        const glm::vec3 expected = controller->PlotTrajectoryAtTime(start, {velocity, 0.0f}, 0.05f * i);
        const glm::vec3 dot = controller->Dots[i]->transform()->position();
        EXPECT_NEAR(dot.x, expected.x, 1e-4f);
        EXPECT_NEAR(dot.y, expected.y, 1e-4f);
    }
    const glm::vec3 last = controller->Dots[kDots - 1]->transform()->position();
    // Works out the last dot from the formula of uniform acceleration, so that
    // PlotTrajectoryAtTime is not checked only against itself.
    const glm::vec3 atEnd = start + glm::vec3(velocity, 0.0f) * 0.45f +
                            0.5f * glm::vec3(fw::Physics2D::gravity(), 0.0f) * 0.45f * 0.45f;
    EXPECT_NEAR(glm::distance(last, atEnd), 0.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, TheDotsLieOnTheRealFlight) {
    camera->SetOrthographicSize(20.0f);  // the whole flight in view: an arrow far past a side is removed
    Drag({0.0f, 0.0f}, {-2.5f, -1.5f});
    std::vector<glm::vec3> dots;
    // The positions are copied while the aim is still held, before the release ends the preview.
    for (const auto& dot : controller->Dots) dots.push_back(dot->transform()->position());
    Release({-2.5f, -1.5f});
    const std::vector<Arrow*> all = fw::World::Current().FindObjectsOfType<Arrow>();
    ASSERT_EQ(all.size(), 1u) << "the template stays hidden; one arrow flies";
    // Held as a Ref, so an arrow removed in flight fails the assertion below instead of leaving a
    // dangling pointer.
    const fw::Ref<Arrow> arrow = all[0];
    // The release's frame made the first physics step; each dot is three steps further.
    for (int i = 1; i < kDots; ++i) {
        // A dot spacing of 0.05 s is three frames at 60 per second. One step is already made, so
        // two more reach the first dot; the ninth is reached after 27 steps, 0.45 s.
        engine.StepFrames(i == 1 ? 2 : 3);
        ASSERT_TRUE(arrow) << "dot " << i;
        // The tolerance leaves room for the difference between stepwise integration and the closed
        // formula.
        EXPECT_LT(glm::distance(arrow->transform()->position(), dots[i]), 0.05f) << "dot " << i;
    }
}

TEST_F(CharacterControllerTest, PressesThatAreNotTheArchersStartNoAim) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> undo;
    };
    // Kept outside the table because one lambda creates the canvas and another destroys it.
    fw::GameObject* canvasObject = nullptr;
    const Case cases[] = {
        {"two fingers", [] { fw::Input::SetExtraFingers(1); }, [] { fw::Input::SetExtraFingers(0); }},
        {"a button under the pointer",
         [&] {
             canvasObject = fw::UI::CreateObject("Canvas");
             canvasObject->AddComponent<fw::Canvas>();
             fw::GameObject* button = fw::UI::CreateObject("ButtonPause", canvasObject->transform());
             // Larger than the screen, so the button lies under the pointer wherever the gesture
             // goes.
             fw::UI::RectOf(button)->SetSizeDelta({4000.0f, 4000.0f});
             button->AddComponent<fw::Image>();
             button->AddComponent<fw::Button>();
         },
         [&] { fw::Destroy(canvasObject); }},
        {"the match paused", [&] { match->SetPause(); }, [&] { match->Resume(); }},
        {"a dead archer", [&] { archer->IsDead = true; }, [&] { archer->IsDead = false; }},
    };
    for (const Case& c : cases) {
        c.arrange();
        // One frame lets the arranged obstacle take effect before the press. The frame after undo
        // does the same for the next case, which shares this archer and controller.
        engine.StepFrames(1);
        Drag({0.0f, 0.0f}, {-2.0f, 0.0f});
        Release({-2.0f, 0.0f});
        EXPECT_FALSE(GuidesShown()) << c.what;
        EXPECT_TRUE(archer->shots.empty()) << c.what;
        c.undo();
        engine.StepFrames(1);
    }
}

TEST_F(CharacterControllerTest, AReleaseWhileHaltedKeepsTheGestureForLater) {
    Drag({0.0f, 0.0f}, {-2.0f, 0.0f});
    // The pause falls between drag and release, so the controller holds an open gesture that no
    // release has ended.
    match->SetPause();
    Release({-2.0f, 0.0f});
    EXPECT_TRUE(GuidesShown()) << "an ignored release leaves the aim on screen";
    EXPECT_TRUE(archer->shots.empty());
    match->Resume();
    Drag({0.0f, 0.0f}, {-3.0f, 0.0f});
    Release({-3.0f, 0.0f});
    // Counts the shots of the whole test: the halted release added none, and the new press and
    // release add exactly one.
    EXPECT_EQ(archer->shots.size(), 1u);
}

TEST_F(CharacterControllerTest, APressHidesTheTutorialHandAtOnce) {
    fw::GameObject* hint = fw::UI::CreateObject("TutGroup");
    match->TutGroup = hint->AddComponent<TutGroup>();
    // Only the press is sent, so the hint must go in that very frame, without waiting for a drag
    // or a release.
    Pointer(fw::PointerEventKind::Press, {0.0f, 0.0f});
    EXPECT_FALSE(hint->activeSelf());
}

}  // namespace
}  // namespace fletchwold
