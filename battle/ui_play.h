#pragma once
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "presentation/my_shaker.h"

namespace fw {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace fw

namespace fletchwold {

class BattleBanner;
class PlayController;
class SkillItem;

/// The battle screen over the battlefield: a top bar with the stage name, the stage's progress and the
/// pause button, and a bottom bar with the archer's and the tower's health, the mana, the skill buttons,
/// the mana-bottle button and the equipped bow's picture. The archer and the tower keep their own
/// health and mana numbers up to date; the bars slide away when the battle ends. It also gives the
/// battlefield a light shake (the main camera's MyShaker) on each head shot of the player's and each hit
/// to the tower while the battle runs. Main thread only.
class UIPlay : public BaseController {
  public:
    fw::Ref<fletchwold::PlayController> PlayController;
    fw::Ref<fw::Slider> SliderPlayerHp;
    fw::Ref<fw::Slider> SliderTowerHp;
    fw::Ref<fw::Slider> SliderMana;
    fw::Ref<fw::Button> ButtonPause;
    /// Enemies killed out of all enemies of the level.
    fw::Ref<fw::Slider> SliderGameProgress;
    fw::Ref<fw::Text> TextMap;
    fw::Ref<fw::RectTransform> TopT;
    fw::Ref<fw::RectTransform> BotT;
    fw::Ref<fw::Text> TextHP;
    fw::Ref<fw::Text> TextTowerHP;
    fw::Ref<fw::Text> TextMana;
    std::vector<fw::Ref<fletchwold::SkillItem>> SkillItems;
    fw::Ref<fw::Button> ButtonManaBotle;
    fw::Ref<fw::Text> TextManaBotle;
    /// Picture of the equipped bow.
    fw::Ref<fw::Image> ImageAvatar;
    /// Template of the banner shown as each battle starts; empty for none.
    std::string BannerPrefab = "Prefabs/BattleBanner";

    /// Seconds the bars take to slide in or out.
    static constexpr float kSlideSeconds = 0.3f;
    /// The shakes, in world units of camera offset; a shake is not started again within kShakeGap.
    static constexpr MyShaker::Parameters kHeadShotShake{0.05f, 0.12f, 0.85f};
    static constexpr MyShaker::Parameters kTowerHitShake{0.09f, 0.18f, 0.85f};
    static constexpr float kShakeGap = 0.25f;

    /// A new battle: full sliders, no progress, bars shown, the stage name, skill prices, bottles left,
    /// the bow's picture and the battle's banner.
    void ResetGame();
    /// Progress ← enemies killed ÷ enemies of the level.
    void UpdateProgressGame();
    void ShowLayout();
    /// Slides the top bar off the top edge and the bottom bar off the bottom edge.
    void HideLayout();
    /// "MAP 2 - 4" for stage number 13.
    static std::string StageName(int stage);

    std::string TypeName() const override { return "UIPlay"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    /// Wires the pause, skill and mana-bottle buttons.
    void Awake() override;
    /// Watches head shots and the tower's health for the shakes.
    void Update() override;

  private:
    void UseManaBotle();
    /// Slides both bars to these anchored heights.
    void SlideBars(float top, float bottom);
    /// The banner of the stage in MatchData, replacing one still on screen.
    void ShowBanner();

    /// Shakes the main camera, unless a shake has just started.
    void Shake(const MyShaker::Parameters& shake);
    /// The main camera's shaker, made on first use; null without a camera.
    MyShaker* Shaker();

    fw::Ref<fletchwold::BattleBanner> _banner;
    fw::Ref<MyShaker> _shaker;
    int _headShotsSeen = 0;
    float _towerHealthSeen = -1.0f;
    float _sinceShake = 1.0e6f;
};

}  // namespace fletchwold
