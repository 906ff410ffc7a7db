/*
 * Steps a headless engine through small scenes and checks where the motion components leave their
 * objects. A test builds its objects, sets the component's fields, advances the engine by whole
 * frames and reads transforms back, so waiting times are counted in frames, 60 to the second. The
 * snap-scroll tests add a five-page scroller and send it pointer events directly; the page index
 * changes at once, while the content needs further frames to glide there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/engine.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "presentation/lock_rotate.h"
#include "presentation/my_shaker.h"
#include "presentation/my_snap_scroll.h"
#include "presentation/rotate_follow_target.h"
#include "presentation/rotate_object.h"

namespace fletchwold {
namespace {

/// A headless engine stepped frame by frame, 1/60 s each.
class MotionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_.AddSystem(std::make_unique<fw::TweenSystem>());
        // A fixed seed makes the random numbers repeat from run to run.
        fw::Random::Seed(3);
    }
    static float Z(const fw::Transform& t) { return t.eulerAngles().z; }

    fw::Engine engine_;
};

TEST_F(MotionTest, LockRotateKeepsItsObjectUprightUnderASpinningParent) {
    fw::GameObject* parent = fw::GameObject::Create("Parent");
    parent->AddComponent<RotateObject>()->Speed = 250.0f;
    fw::GameObject* child = fw::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<LockRotate>();
    for (int frame = 0; frame < 90; ++frame) {
        engine_.StepFrames(1);
        // Checked after each frame, so a correction that came one frame late would fail here even
        // if the child ended upright.
        EXPECT_NEAR(std::fabs(Z(*child->transform())), 0.0f, 1e-3f) << frame;
    }
    // Proves that the parent did turn; under a still parent the checks above would pass without
    // LockRotate doing anything.
    EXPECT_GT(std::fabs(parent->transform()->localEulerAngles().z), 1.0f);
}

TEST_F(MotionTest, RotateFollowTargetSearchesOnceASecondThenAimsItsUpAxisAtThePlayer) {
    fw::GameObject* turret = fw::GameObject::Create("Turret");
    auto* follow = turret->AddComponent<RotateFollowTarget>();
    follow->RandomAngle = 0;
    // Half a second passes with no player. The next 20 frames end at frame 50, still inside the
    // first second; 15 more end at frame 65, just past the search.
    engine_.StepFrames(30);
    fw::GameObject* player = fw::GameObject::Create("Player");
    player->transform()->SetPosition({-5.0f, 0.0f, 0.0f});  // to the left: up turned by +90 degrees
    engine_.StepFrames(20);
    EXPECT_NEAR(Z(*turret->transform()), 0.0f, 1e-3f);  // not found before the next search
    engine_.StepFrames(15);
    float previous = Z(*turret->transform());
    EXPECT_GT(previous, 0.0f);
    // Without jitter the turn is smooth: always onwards, never past the target.
    for (int frame = 0; frame < 240; ++frame) {
        engine_.StepFrames(1);
        const float z = Z(*turret->transform());
        EXPECT_GE(z + 1e-3f, previous) << frame;
        EXPECT_LE(z, 90.0f + 1e-3f) << frame;
        previous = z;
    }
    EXPECT_NEAR(previous, 90.0f, 0.5f);
}

class SnapScrollTest : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        fw::Screen::SetSize(1280, 720);
        fw::GameObject* content = fw::UI::CreateObject("Content");
        scroll_ = content->AddComponent<MySnapScroll>();
        // The panel and tabs are handed over before the first frame is stepped; the page width is
        // read only after it.
        scroll_->ContentPanel = fw::UI::RectOf(content);
        for (int i = 0; i < 5; ++i) {
            scroll_->Tabs.emplace_back(fw::UI::RectOf(fw::UI::CreateObject("Tab", content->transform())));
        }
        scroll_->SetFocusCallBack([this] { ++callbacks_; });
        engine_.StepFrames(1);
        width_ = scroll_->Tabs[0]->rect().width;
    }
    /// A swipe across `pixels` of the screen (positive: to the left).
    void Swipe(float pixels) {
        // The whole gesture happens between two frames. Starting at x = 800, a swipe of 400 ends
        // at 400, and one of -400 ends at 1200.
        fw::PointerEventData data;
        data.position = {800.0f, 300.0f};
        scroll_->StartDrag(data);
        data.position.x -= pixels;
        scroll_->OnDrag(data);
        scroll_->StopDrag(data);
    }
    float ContentX() const { return scroll_->ContentPanel->anchoredPosition().x; }

    MySnapScroll* scroll_ = nullptr;
    int callbacks_ = 0;
    float width_ = 0.0f;
};

TEST_F(SnapScrollTest, FivePagesOfTheScreenWidthSitAroundTheMiddleOneWhichIsShownFirst) {
    EXPECT_GT(width_, 1000.0f);
    for (int i = 0; i < 5; ++i) {
        // With the middle page at 0, the five sit at -2, -1, 0, 1 and 2 widths.
        EXPECT_FLOAT_EQ(scroll_->Tabs[i]->anchoredPosition().x, width_ * static_cast<float>(i - 2)) << i;
    }
    EXPECT_EQ(scroll_->MinTabIndex, 2);
    engine_.StepFrames(120);
    EXPECT_NEAR(ContentX(), 0.0f, 1e-3f);
}

TEST_F(SnapScrollTest, ASwipeTurnsOnePageWithinTheFiveAndAShortOneSnapsBack) {
    const float threshold = 15.0f / 159.0f * 1280.0f;  // about 121 pixels
    // About 116 pixels, just short of the threshold: the page stays, yet the callback still runs.
    // The next swipe, about 126 pixels, turns to page 3.
    Swipe(threshold - 5.0f);
    EXPECT_EQ(scroll_->MinTabIndex, 2);
    EXPECT_EQ(callbacks_, 1);
    Swipe(threshold + 5.0f);
    EXPECT_EQ(scroll_->MinTabIndex, 3);
    Swipe(400.0f);
    // Already on page 4, the last one, so this swipe changes nothing.
    Swipe(400.0f);
    EXPECT_EQ(scroll_->MinTabIndex, 4);
    engine_.StepFrames(180);
    // Page 4 sits two widths to the right, so the content must move two widths to the left to show
    // it.
    EXPECT_NEAR(ContentX(), -2.0f * width_, 1.0f);
    // Four swipes lead from page 4 to page 0; the other two push against the first page and must
    // leave the index there.
    for (int i = 0; i < 6; ++i) Swipe(-400.0f);
    EXPECT_EQ(scroll_->MinTabIndex, 0);
    // One call per swipe, four before the loop and six in it, whether or not the page changed.
    EXPECT_EQ(callbacks_, 10);
    EXPECT_FALSE(scroll_->IsDragging);
}

TEST_F(MotionTest, AShakeLosesItsForceByTheDamperAndSettlesBackToRest) {
    fw::GameObject* camera = fw::GameObject::Create("Camera");
    // Placed before the shaker is added: this is the rest position the shake must return to at the
    // end.
    camera->transform()->SetLocalPosition({1.0f, 2.0f, -10.0f});
    auto* shaker = camera->AddComponent<MyShaker>();
    engine_.StepFrames(1);
    // With no return pull the offsets would add up; measure the force through the largest jump.
    shaker->ReturnToNormalSpeed = 0.0f;
    // Lasts ten frames, with the force multiplied by 0.98 in each, so 0.98^10, about 0.817, is
    // left at the end.
    shaker->Shake(1.0f, 10.0f / 60.0f, 0.98f);
    glm::vec3 last = camera->transform()->localPosition();
    float latest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        engine_.StepFrames(1);
        const glm::vec3 now = camera->transform()->localPosition();
        // Overwritten each frame, so after the loop it holds the larger axis of the tenth jump
        // alone, the one the bound below applies to.
        latest = std::max(std::fabs(now.x - last.x), std::fabs(now.y - last.y));
        last = now;
    }
    EXPECT_LE(latest, std::pow(0.98f, 10.0f) + 1e-4f);  // about 18 % of the force is gone
    // The shake has had its ten frames, so with the pull back on, two seconds are enough to bring
    // x and y home. Depth must equal its starting value, since a shake moves the camera only
    // sideways and up or down.
    shaker->ReturnToNormalSpeed = 8.0f;
    engine_.StepFrames(120);
    const glm::vec3 rest = camera->transform()->localPosition();
    EXPECT_NEAR(rest.x, 1.0f, 1e-3f);
    EXPECT_NEAR(rest.y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rest.z, -10.0f);
}

}  // namespace
}  // namespace fletchwold
