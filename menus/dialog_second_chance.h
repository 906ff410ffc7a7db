#pragma once
#include <string>

#include "engine/object/ref.h"
#include "engine/time/routine.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// The offer, once per battle, to revive the fallen archer and tower by watching a rewarded
/// advertisement, with a six-second countdown on unscaled time that otherwise ends the battle as lost.
/// The countdown stands still while the video plays, so the video's reward always finds the offer open.
/// Every showing is one offer: a reward that arrives after that offer ended (declined, run out, or a
/// later battle) does nothing.
class DialogSecondChance : public Popup {
  public:
    /// Seconds the player has to choose.
    static constexpr int CountdownSeconds = 6;
    /// Seconds of rounding forgiven when a frame reaches a whole second of the countdown.
    static constexpr double kSecondTolerance = 1e-6;

    /// The clock whose radial fill shows the time left.
    fw::Ref<fw::Image> ImageClock;
    fw::Ref<fw::Text> TextTime;
    fw::Ref<fw::Button> ButtonAds, ButtonNo;

    /// Opens the offer with a full clock and "6".
    void Show() override;
    /// Starts the countdown, which drives the clock's fill and the seconds shown, and stops once the
    /// dialog is closed.
    void OnShowComplete() override;
    /// Ends the battle as lost, only while the dialog is open: through the tower if it has fallen, else
    /// through the archer.
    void OnGameOver();

    std::string TypeName() const override { return "DialogSecondChance"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void WatchAdvertisement();
    void Decline();
    fw::Routine Countdown();

    /// Counts the showings, so a late reward can tell whether its offer is still the open one.
    int _showing = 0;
};

}  // namespace fletchwold
