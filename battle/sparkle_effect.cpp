/*
 * Keeps a fixed set of star images twinkling without any per-frame code. Awake finds the
 * rectangle, Start makes the stars in it, and Twinkle runs a scale and a fade tween whose end
 * calls Twinkle again for the same star.
 */
#include "battle/sparkle_effect.h"

#include "engine/app/random.h"
#include "engine/object/game_object.h"
#include "engine/object/inspect_writer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace fletchwold {

namespace {
constexpr float kMinTwinkle = 0.3f, kMaxTwinkle = 0.6f;
constexpr float kMinStarScale = 0.2f;
constexpr float kPeakAlpha = 0.6f;
}  // namespace

void SparkleEffect::Awake() { RectTransform = dynamic_cast<fw::RectTransform*>(transform()); }

void SparkleEffect::Start() {
    if (!RectTransform) return;
    for (int i = 0; i < NumSparkle; ++i) {
        fw::Image* star = CreateImage(SpriteSparkle, RectTransform.Get());
        // Scale and alpha start at zero because the yoyo tweens return to their starting values;
        // each star is therefore invisible when the next twinkle moves it.
        star->transform()->SetLocalScale(glm::vec3(0.0f));
        star->SetColor(fw::Color{1.0f, 1.0f, 1.0f, 0.0f});
        _sparkles.emplace_back(star);
        Twinkle(star);
    }
}

void SparkleEffect::Twinkle(fw::Image* star) {
    if (!RectTransform) return;
    const fw::UiRect area = RectTransform->rect();
    const float x = fw::Random::Range(-area.width / 2.0f, area.width / 2.0f);
    const float y = fw::Random::Range(-area.height / 2.0f, area.height / 2.0f);
    star->rectTransform()->SetAnchoredPosition({x, y});
    const float d = fw::Random::Range(kMinTwinkle, kMaxTwinkle);
    // With the default 0.7, m lies between about 0.23 and 0.7, and s between 0.2 and m, which
    // favours small stars. Keep MaxSizeSparkle at 0.6 or more, or m can fall below kMinStarScale.
    const float m = fw::Random::Range(MaxSizeSparkle / 3.0f, MaxSizeSparkle);
    const float s = fw::Random::Range(kMinStarScale, m);
    fw::DOScale(star->transform(), s, d).SetLoops(2, fw::LoopType::Yoyo);
    fw::Ref<SparkleEffect> self(this);
    fw::Ref<fw::Image> target(star);
    // Lasts 2 * d like the scale tween, 0.6 to 1.2 seconds, so both are back at zero when the next
    // round starts.
    fw::DOFade(star, kPeakAlpha, d).SetLoops(2, fw::LoopType::Yoyo).OnComplete([self, target] {
        if (self && target) self->Twinkle(target.Get());
    });
}

void SparkleEffect::Inspect(fw::InspectWriter& out) const {
    int alive = 0;
    for (const auto& star : _sparkles) alive += star ? 1 : 0;
    out.Field("sparkles", alive);
}

}  // namespace fletchwold
