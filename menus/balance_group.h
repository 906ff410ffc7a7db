#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "menus/balance_group_count_up.h"

namespace fw {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// The currency bar: gold, gems, energy and the countdown to the next energy point. It sits on the main
/// menu and on every framed dialog, and it is the only place where energy regenerates: while none is on
/// screen nothing regenerates, and the whole elapsed time is caught up at the next check (one point per
/// 180 s of the device clock, up to DataManager::MaxEnergy). Gold and gems count up on screen as a
/// reward's coins land (BalanceGroupCountUp); the stored values change at once. Main thread only.
class BalanceGroup : public BaseController {
  public:
    /// Seconds of the device clock per regenerated energy point.
    static constexpr int SecondsPerEnergy = 180;

    fw::Ref<fw::Text> TextGold, TextGem, TextEnergy, TextEnergyTime;
    /// Optional: what the countdown stands on, shown only while there is a countdown.
    fw::Ref<fw::GameObject> EnergyTimeBack;
    /// The currency icons; fly effects use them as their picture and destination.
    fw::Ref<fw::Image> ImageGold, ImageGem, ImageEnergy;
    /// Optional: a bar may lack any of them.
    fw::Ref<fw::Button> ButtonGold, ButtonGem, ButtonEnergy;

    /// "12/30".
    void UpdateEnergy();
    /// Regenerates the energy the elapsed time pays for and writes the countdown (empty when full).
    void CheckEnergy();
    /// CheckEnergy, then every text.
    void UpdateBalancing();

    std::string TypeName() const override { return "BalanceGroup"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    /// Writes the countdown, its pill shown only while it is not empty.
    void ShowCountdown(const std::string& text);
    /// Gold and gems advanced by `seconds` of their count (0: as far as their count has come).
    void CountCurrencies(float seconds);

    BalanceGroupCountUp _gold, _gem;

    /// Seconds towards the once-a-second refresh; full whenever the bar comes on screen, so its first
    /// frame refreshes (a dialog shown again must not show the count of its last showing).
    float _time = 1.0f;
};

}  // namespace fletchwold
