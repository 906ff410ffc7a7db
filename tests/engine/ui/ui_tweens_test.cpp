/*
 * Runs widget tweens through a TweenSystem stepped by the engine, and checks their end values and
 * what happens when the widget is destroyed midway.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace fw {
namespace {

class UiTweensTest : public UiFixture {
  protected:
    // The base fixture's constructor has already run, so the tween system is added after input and
    // events.
    UiTweensTest() { engine.AddSystem(std::make_unique<TweenSystem>()); }
};

TEST_F(UiTweensTest, WidgetTweensReachTheirEndValues) {
    Image* image = AddImage("Clock", {360, 640}, {100, 100});
    CanvasGroup* group = image->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* rt = image->rectTransform();
    image->SetType(Image::Type::Filled);
    DOFillAmount(image, 0.0f, 1.0f);
    DOFade(group, 0.25f, 1.0f);
    DOFade(image, 0.5f, 1.0f);
    DOAnchorPosX(rt, 100.0f, 1.0f);
    // Ends in half the time of the x tween, which must keep running without overwriting y.
    DOAnchorPosY(rt, -40.0f, 0.5f);
    DOSizeDelta(rt, {10, 20}, 1.0f);
    // Enough frames for the longest tweens, of duration 1, to finish.
    engine.StepFrames(62);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f) << "a fade leaves the colour channels";
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100.0f, -40.0f)) << "the two axes run side by side";
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(10, 20));
}

TEST_F(UiTweensTest, ATweenDiesWithItsWidget) {
    Image* image = AddImage("Panel", {360, 640}, {100, 100});
    DOColor(image, Color::Black(), 1.0f);
    engine.StepFrames(10);
    Destroy(image->gameObject());
    engine.StepFrames(60);  // the sanitizer build catches any use of the freed image
    // The cast picks the Graphic overload of DOFade over the CanvasGroup one; a null target has to
    // give a result that tests false.
    EXPECT_FALSE(DOFade(static_cast<Graphic*>(nullptr), 0.0f, 1.0f));
}

}  // namespace
}  // namespace fw
