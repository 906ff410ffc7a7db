/*
 * Follows queued pointer and key events through the InputSystem to the polled Input state, the
 * mouse callbacks of world objects and the interface. Events wait in a queue until a frame runs,
 * so a test queues one, steps a frame and then looks. The world is reduced to a picker function
 * that returns one object for part of the screen, which makes physics unnecessary here.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/object/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace fw {
namespace {

// Records each mouse callback with the pointer's x as a whole number, so a test can compare the
// order and place of all calls in one list.
class MouseProbe : public Behaviour {
  public:
    void OnMouseDown() override { log.push_back("down " + Where()); }
    void OnMouseDrag() override { log.push_back("drag " + Where()); }
    void OnMouseUp() override { log.push_back("up " + Where()); }
    std::vector<std::string> log;

  private:
    static std::string Where() { return std::to_string(int(Input::mousePosition().x)); }
};

class InputSystemTest : public ::testing::Test {
  protected:
    InputSystemTest() {
        input = engine.AddSystem(std::make_unique<InputSystem>());
        target = GameObject::Create("Field");
        probe = target->AddComponent<MouseProbe>();
        // Everything right of x 100 is the field's collider.
        input->SetWorldPicker([this](const glm::vec2& p) { return p.x > 100 ? target : nullptr; });
    }
    // Gives each event a frame of its own, so that its one-frame states, such as button down, can
    // be read right after the call.
    void Pointer(PointerEventKind kind, float x, float y = 300, int finger = 0) {
        Input::QueuePointer(kind, x, y, finger);
        engine.StepFrames(1);
    }

    Engine engine;
    InputSystem* input = nullptr;
    GameObject* target = nullptr;
    MouseProbe* probe = nullptr;
};

TEST_F(InputSystemTest, TheBackKeyReadsDownForTheOneFrameAfterItsPress) {
    EXPECT_FALSE(Input::GetBackButtonDown());
    Input::QueueBackButton();
    EXPECT_FALSE(Input::GetBackButtonDown()) << "the state changes only between frames";
    engine.StepFrames(1);
    // The press shows for one whole frame and is gone in the next without a release being queued.
    EXPECT_TRUE(Input::GetBackButtonDown());
    engine.StepFrames(1);
    EXPECT_FALSE(Input::GetBackButtonDown());
}

TEST_F(InputSystemTest, WorldPressDragsAndReleasesReachTheCollidersObject) {
    Pointer(PointerEventKind::Press, 200);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Pointer(PointerEventKind::Move, 150);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // x 50 is outside the collider, which begins beyond 100. The field took the press, so it still
    // gets this drag and the release at 40.
    Pointer(PointerEventKind::Move, 50);
    Pointer(PointerEventKind::Release, 40);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(probe->log, (std::vector<std::string>{"down 200", "drag 150", "drag 50", "up 40"}))
        << "drags and the release follow the press wherever the pointer goes";

    probe->log.clear();
    Pointer(PointerEventKind::Press, 50);
    // The release is over the field, but the press was not, so no object is there to receive it.
    Pointer(PointerEventKind::Release, 200);
    EXPECT_TRUE(probe->log.empty()) << "a press off the collider starts nothing";
    Pointer(PointerEventKind::Press, 200, 300, 1);
    EXPECT_TRUE(probe->log.empty()) << "a second finger is no mouse";
}

TEST_F(InputSystemTest, APressTheInterfaceTakesNeverReachesTheWorld) {
    // The screen size is global: it is set here for an upright layout and put back at the end for
    // the tests that follow.
    Screen::SetSize(720, 1280);
    // The event system is handed the input system, so the interface can claim a press before the
    // world picker is asked.
    EventSystem* events = engine.AddSystem(std::make_unique<EventSystem>(*input));
    GameObject* canvas = UI::CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = UI::CreateObject("Button", canvas->transform());
    UI::RectOf(button)->SetSizeDelta({720, 100});  // across the middle of the screen
    button->AddComponent<Image>();
    // The button covers y 590 to 690 of the 1280-pixel screen, so this press at 640 hits it. The
    // field lies there too and must get nothing, neither from the press nor from the move and
    // release after it.
    Pointer(PointerEventKind::Press, 300, 640);
    Pointer(PointerEventKind::Move, 310, 640);
    Pointer(PointerEventKind::Release, 310, 640);
    EXPECT_TRUE(probe->log.empty());
    EXPECT_EQ(events->lastPressHit().Get(), button);
    // At y 100 there is no interface, and the same x reaches the field.
    Pointer(PointerEventKind::Press, 300, 100);
    EXPECT_EQ(probe->log, (std::vector<std::string>{"down 300"}));
    Screen::SetSize(1280, 720);
}

TEST_F(InputSystemTest, TouchesCountHeldFingersThenExtraOnes) {
    EXPECT_EQ(Input::touchCount(), 0);
    Input::SetExtraFingers(2);
    EXPECT_EQ(Input::touchCount(), 2);
    Pointer(PointerEventKind::Press, 200, 300, 0);
    // One held finger and two extra ones. The held finger comes first, so index 1 is already an
    // extra finger, at its fixed position.
    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, Input::kExtraFingerPosition);
    // A frame without a pointer event turns a touch that has just begun into a stationary one.
    engine.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Pointer(PointerEventKind::Move, 220, 300, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Pointer(PointerEventKind::Release, 220, 300, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 2) << "an ended touch is gone the frame after";
    // A negative number of extra fingers counts as none.
    Input::SetExtraFingers(-4);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

}  // namespace
}  // namespace fw
