#pragma once
#include <cstdint>
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Button;
class Text;
}  // namespace fw

namespace fletchwold {

/// One chest offer of the shop: bought at any time (the common chest for gold, the others for gems), or
/// opened for a rewarded advertisement once its waiting time has run since the last such opening.
class ChestItem : public BaseController {
  public:
    /// 0 common, 1 rare, 2 legend.
    int Type = 0;
    /// Gold for the common chest (before the stage scaling), gems for the others.
    int Price = 0;
    /// Seconds between two advertisement openings.
    int64_t FreeTime = 0;
    fw::Ref<fw::Text> TextPrice, TextTime;
    fw::Ref<fw::Button> ButtonFree, ButtonBuy;

    /// The saved moment of this chest's last advertisement opening (-1: not started, 0: free now).
    int64_t& SavedTime() const;
    /// What the chest costs now: the common chest's gold price grows with the stages reached, as its
    /// label shows.
    int CurrentPrice() const;

    void InitInfo();
    /// True when `time` is 0 or at least FreeTime seconds have passed since it.
    bool IsFreeBoxAvailable(int64_t time) const;
    /// The advertisement button when free, else the buy button and the countdown.
    void CheckFreeBox(int64_t time);

    std::string TypeName() const override { return "ChestItem"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void OpenForAdvertisement();
    void Buy();
    /// Seconds since the saved moment `time`, with fraction (negative when the clock was set back).
    static double SecondsSince(int64_t time);
};

}  // namespace fletchwold
