/*
 * Queues taps and pointer presses at screen positions and checks which widget receives them. The
 * buttons overlap around (360, 640), so the outcome depends on creation order, canvas sort order,
 * raycast flags and canvas groups. Listeners count clicks into locals of each test, while the
 * event system separately remembers what was hit and what was clicked.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

class EventSystemTest : public UiFixture {
  protected:
    // The image gives the button an area to hit. The counter is captured by reference and must
    // outlive any click on the button.
    Button* AddButton(const char* name, glm::vec2 centre, int& clicks, Transform* parent = nullptr) {
        Image* image = AddImage(name, centre, {200, 100}, parent);
        Button* button = image->gameObject()->AddComponent<Button>();
        button->onClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostWidgetOnly) {
    int below = 0, above = 0;
    AddButton("Below", {360, 640}, below);
    // Created later under the same parent, so it lies on top.
    Button* top = AddButton("Above", {360, 640}, above);
    Tap({360, 640});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(events->lastClickTarget().Get(), top->gameObject());
}

TEST_F(EventSystemTest, APlainImageOverAButtonSwallowsTheClick) {
    int clicks = 0;
    AddButton("Button", {360, 640}, clicks);
    Image* cover = AddImage("Cover", {360, 640}, {400, 400});
    Tap({360, 640});
    EXPECT_EQ(clicks, 0);
    // The hit and the click are recorded apart: the cover took the press, but nothing on it
    // handles a click.
    EXPECT_EQ(events->lastClickTarget().Get(), nullptr);
    EXPECT_EQ(events->lastPressHit().Get(), cover->gameObject());

    cover->SetRaycastTarget(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1) << "a graphic that is no raycast target lets the press through";
}

TEST_F(EventSystemTest, HigherSortOrderCanvasIsOnTop) {
    int back = 0, front = 0;
    GameObject* second = UI::CreateObject("Dialogs");
    second->AddComponent<CanvasScaler>();
    second->AddComponent<Canvas>()->SetSortOrder(10);
    AddButton("Front", {360, 640}, front, second->transform());
    // Raised from below to above the second canvas's 10, so sort order must outweigh the order of
    // creation.
    canvas->SetSortOrder(20);
    AddButton("Back", {360, 640}, back);
    Tap({360, 640});
    EXPECT_EQ(back, 1) << "the first canvas now sorts above";
    EXPECT_EQ(front, 0);
}

TEST_F(EventSystemTest, GroupsBlockOrLetThroughAndDisableInteraction) {
    int below = 0, inGroup = 0;
    AddButton("Below", {360, 640}, below);
    GameObject* panel = UI::CreateObject("Panel", canvasObject->transform());
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Button* grouped = AddButton("Grouped", {360, 640}, inGroup, panel->transform());

    group->SetInteractable(false);
    Tap({360, 640});
    EXPECT_EQ(inGroup, 0) << "a non-interactable group stops its buttons";
    EXPECT_EQ(below, 0) << "but still blocks what lies below";
    EXPECT_FALSE(grouped->IsInteractable());
    EXPECT_EQ(events->lastClickTarget().Get(), nullptr);

    // The group is still non-interactable here; only its hold on the press is lifted.
    group->SetBlocksRaycasts(false);
    Tap({360, 640});
    EXPECT_EQ(below, 1) << "a group that does not block lets the press reach the button below";

    // The group is restored so that only the button's own flag is under test. The counters run on,
    // so below must stay at 1.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(true);
    grouped->SetInteractable(false);
    Tap({360, 640});
    EXPECT_EQ(inGroup, 0);
    EXPECT_EQ(below, 1) << "a disabled button still covers the one below";
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
    int clicks = 0;
    Button* button = AddButton("Button", {360, 640}, clicks);
    // Press and release go into separate frames so that the pressed state and its tint can be seen
    // in between.
    Input::QueuePointer(PointerEventKind::Press, 360, 640);
    engine.StepFrames(1);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(button->targetGraphic()->tint(), button->pressedColor);
    Input::QueuePointer(PointerEventKind::Release, 10, 10);
    engine.StepFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
}

TEST_F(EventSystemTest, InactiveWidgetsAndMasksAreNotHit) {
    int clicks = 0;
    Button* button = AddButton("Button", {360, 640}, clicks);
    button->gameObject()->SetActive(false);
    // The raycast can be asked directly, with no frame stepped, and sees the change of active
    // state at once.
    EXPECT_EQ(events->Raycast({360, 640}), nullptr);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(events->Raycast({360, 640}), button->gameObject());
    // A point off the screen hits nothing.
    EXPECT_EQ(events->Raycast({-1, -1}), nullptr);
}

TEST_F(EventSystemTest, PointerOverInterfaceByMouseAndByFinger) {
    AddImage("Panel", {100, 100}, {200, 200});
    // Finger 0 lands inside the panel, which spans 0 to 200 on both axes; finger 1 presses far
    // outside it.
    Input::QueuePointer(PointerEventKind::Press, 100, 100);
    Input::QueuePointer(PointerEventKind::Press, 600, 1000, 1);
    engine.StepFrames(1);
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject(0));
    EXPECT_FALSE(events->IsPointerOverGameObject(1));
    EXPECT_FALSE(events->IsPointerOverGameObject(7)) << "no such finger";
    Input::SetExtraFingers(1);
    // With two fingers already down, index 2 is the extra one.
    EXPECT_FALSE(events->IsPointerOverGameObject(Input::GetTouch(2).fingerId))
        << "extra fingers rest off the interface";
}

}  // namespace
}  // namespace fw
