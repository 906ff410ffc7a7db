/*
 * Drives a ScrollRect with queued pointer events and checks the content's position, the drag
 * callbacks, inertia, and how scrolling shares the pointer with buttons and a mask. Drag steps a
 * frame after each event, so every position is handled on its own. The view covers (160..560,
 * 440..840) on screen and the content is 1200 wide, which leaves 800 units of travel. A drag
 * begins once the pointer has passed the threshold, and movement counts from there, not from the
 * press.
 */
#include "engine/ui/scroll_rect.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/drag_handler.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

/// Another drag handler on the scroll view's object, as a pager would be.
class DragRecorder : public Component, public DragHandler {
  public:
    void OnBeginDrag(const PointerEventData& e) override {
        log.push_back("begin " + std::to_string(int(e.position.x)));
    }
    void OnDrag(const PointerEventData& e) override {
        log.push_back("drag " + std::to_string(int(e.position.x)));
    }
    void OnEndDrag(const PointerEventData& e) override {
        log.push_back("end " + std::to_string(int(e.position.x)));
    }
    std::vector<std::string> log;
};

class ScrollRectTest : public UiFixture {
  protected:
    ScrollRectTest() {
        Image* view = AddImage("View", {360, 640}, {400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = UI::RectOf(UI::CreateObject("Content", view->transform()));
        // Pinned by its top-left corner, so an anchored x of 0 shows the left end and -800 the
        // right end.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({1200, 400});
        scroll->SetContent(content);
        // Horizontal movement only and no inertia, so the content rests exactly where the release
        // left it.
        scroll->vertical = false;
        scroll->inertia = false;
    }

    // The first x is the press, the last is the release and those between are moves. The list must
    // not be empty, as front and back are read.
    void Drag(std::vector<float> xs) {
        Input::QueuePointer(PointerEventKind::Press, xs.front(), 640);
        engine.StepFrames(1);
        for (size_t i = 1; i + 1 < xs.size(); ++i) {
            Input::QueuePointer(PointerEventKind::Move, xs[i], 640);
            engine.StepFrames(1);
        }
        Input::QueuePointer(PointerEventKind::Release, xs.back(), 640);
        engine.StepFrames(1);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DragEventsReachListenersAndOtherHandlersInOrder) {
    std::vector<std::string> heard;
    scroll->onBeginDrag().AddListener([&](const PointerEventData&) { heard.push_back("begin"); });
    scroll->onDrag().AddListener([&](const PointerEventData&) { heard.push_back("drag"); });
    scroll->onEndDrag().AddListener([&](const PointerEventData&) { heard.push_back("end"); });
    auto* pager = scroll->gameObject()->AddComponent<DragRecorder>();

    // The move to 350 passes the threshold and sends begin and drag together; the release at 300
    // adds no further drag.
    Drag({400, 395, 350, 300, 300});
    EXPECT_EQ(heard, (std::vector<std::string>{"begin", "drag", "drag", "end"}))
        << "the 5 px move stays under the drag threshold";
    EXPECT_EQ(pager->log, (std::vector<std::string>{"begin 350", "drag 350", "drag 300", "end 300"}));
    EXPECT_NEAR(content->anchoredPosition().x, -50.0f, 0.01f) << "moved by the pointer since the drag began";
}

TEST_F(ScrollRectTest, ClampedContentStaysOverTheViewportAndNormalizedPositionFollows) {
    Drag({500, 480, 300});
    // The drag begins at 480 and the release at 300 still counts, which moves the content by 180
    // of its 800 units.
    EXPECT_NEAR(scroll->normalizedPosition().x, (180.0f) / 800.0f, 1e-3f);
    // Moving 340 to the right would overshoot the 180 scrolled so far, so the content stops at 0.
    Drag({200, 220, 560});
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.01f) << "cannot pull the content's left edge inside";
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_NEAR(content->anchoredPosition().x, -800.0f, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaKeepsGlidingAfterTheRelease) {
    scroll->inertia = true;
    // Without limits, the content's edge cannot end the glide early.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Drag({500, 480, 440, 400});
    const float released = content->anchoredPosition().x;
    engine.StepFrames(10);
    EXPECT_LT(content->anchoredPosition().x, released - 1.0f);
    engine.StepFrames(600);
    // Exactly zero is expected, so the velocity has to be cut off at some point rather than only
    // shrink.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f)) << "the glide dies out";
}

TEST_F(ScrollRectTest, DraggingFromAButtonInTheListScrollsInsteadOfClicking) {
    int clicks = 0;
    GameObject* item = UI::CreateObject("Item", content);
    // Larger than the view, so the press lands on the button, and so does the tap after scrolling.
    UI::RectOf(item)->SetSizeDelta({2000, 2000});
    item->AddComponent<Image>();
    Button* button = item->AddComponent<Button>();
    button->onClick().AddListener([&] { ++clicks; });
    Drag({400, 380, 340, 340});
    // Once the drag begins, the release no longer counts as a click; the later tap shows that the
    // button still works.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->pressed());
    EXPECT_LT(content->anchoredPosition().x, 0.0f);
    Tap({400, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, TheMaskHidesContentOutsideTheViewFromPointers) {
    GameObject* item = UI::CreateObject("FarItem", content);
    RectTransform* rt = UI::RectOf(item);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({700, -200});
    item->AddComponent<Image>();
    // The point is the item's centre, (860, 640), which lies to the right of the view's edge at
    // 560.
    EXPECT_NE(events->Raycast({160 + 700, 440 + 200}), item);
}

}  // namespace
}  // namespace fw
