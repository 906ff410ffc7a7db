#pragma once
#include <array>
#include <string>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/tdialog.h"

namespace fw {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// The result of a battle, won or lost: the battle's statistics, 20 gold per kill and a gem per head
/// shot, and on a victory the three missions judged (first completions pay 300, 400 and 500 gold and
/// their stars fly in) and the next stage opened. The rewards are paid and the game is stored when the
/// dialog opens, so a won stage survives a crash. Offers the next stage, a replay, the menu or the
/// equipment.
class DialogGameOver : public TDialog {
  public:
    /// Gold for each enemy killed.
    static constexpr int GoldPerKill = 20;
    /// Gold for the first completion of mission 0; each later mission pays this much more.
    static constexpr int FirstMissionGold = 300;
    static constexpr int MissionGoldStep = 100;
    /// The gold the first completion of mission `index` (0 to 2) pays.
    static constexpr int MissionGold(int index) { return FirstMissionGold + index * MissionGoldStep; }
    /// One flying coin per this much gold paid.
    static constexpr int GoldPerCoin = 40;
    /// Energy a replay costs.
    static constexpr int EnergyPerBattle = 3;

    fw::Ref<fw::Text> TextMapName;
    fw::Ref<fw::Button> ButtonExit, ButtonReplay, ButtonNext, ButtonArcher;
    /// Victory heading (the point new stars fly from) and defeat heading.
    fw::Ref<fw::GameObject> GOVictory, GODefeat;
    fw::Ref<fw::Text> TextEnemiesKill, TextHeadShots, TextArrowFired, TextTime;
    fw::Ref<fw::Text> TextEnemisKillBonus, TextHeadShotBonus, TextCoinBonus;
    /// The gold line of each mission; its parent is shown or hidden.
    std::array<fw::Ref<fw::Text>, 3> TextGoldMission;
    std::array<fw::Ref<fw::Text>, 3> TextMission;
    std::array<fw::Ref<fw::Image>, 3> ImageStarMission;
    fw::SpritePtr StarNormal, StarBlack;
    /// The veil over the missions on a defeat.
    fw::Ref<fw::Image> MisionBlur;
    /// The mark that new equipment is waiting.
    fw::Ref<fw::Image> ArcherWarning;

    /// Fills the dialog from the last battle, pays and judges (see the class comment), stores the game,
    /// asks for an interstitial and places the banner.
    void Show() override;
    /// Refreshes the currency bar and flies the coins and gems paid into it.
    void OnShowComplete() override;

    /// Gold and gems paid by the last opening.
    int CoinBonus() const { return _coinBonus; }
    int GemBonus() const { return _gemBonus; }

    std::string TypeName() const override { return "DialogGameOver"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    /// Judges and records the missions of a victory; returns the mission gold.
    int JudgeMissions(const std::array<bool, 3>& achieved, const std::array<int, 3>& targets);
    /// One mission's line: its text, its star lit or black, and its gold line shown or hidden.
    void ShowMission(int index, int target, bool lit, bool showGold);
    /// The star of mission `index` flies in from the victory heading; `order` counts the stars flying.
    void FlyStar(int index, int order);
    void Replay();
    void Next();
    void Exit();
    void OpenEquipment();

    int _coinBonus = 0;
    int _gemBonus = 0;
};

}  // namespace fletchwold
