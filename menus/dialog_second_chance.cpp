#include "menus/dialog_second_chance.h"

#include <algorithm>
#include <cmath>

#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "core/game_controller.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"
#include "services/ads_controller.h"

namespace fletchwold {

fletchwold::DialogSecondChance* DialogManager::DialogSecondChance() {
    return Dialog(_dialogSecondChance, SecondChance);
}

void DialogSecondChance::Awake() {
    Popup::Awake();
    fw::Ref<DialogSecondChance> self(this);
    if (ButtonAds)
        ButtonAds->onClick().AddListener([self] {
            if (self) self->WatchAdvertisement();
        });
    if (ButtonNo)
        ButtonNo->onClick().AddListener([self] {
            if (self) self->Decline();
        });
}

void DialogSecondChance::Show() {
    Popup::Show();
    ++_showing;
    if (ImageClock) ImageClock->SetFillAmount(1.0f);
    if (TextTime) TextTime->SetText(std::to_string(CountdownSeconds));
}

void DialogSecondChance::OnShowComplete() {
    // On the hub's dialog, not this one: a hidden dialog's routines stop, and the countdown must reach
    // its end to find the dialog closed rather than vanish. It belongs to one showing only.
    if (auto* registry = GameController::DialogManager.Get()) registry->StartRoutine(Countdown());
}

namespace {
/// A rewarded video is on screen: the player cannot answer meanwhile, so the offer's time stands still.
bool VideoPlaying() {
    const AdsController* ads = GameController::AdsController.Get();
    return ads && ads->IsRewardedShowing();
}
}  // namespace

fw::Routine DialogSecondChance::Countdown() {
    fw::Ref<DialogSecondChance> self(this);
    const int showing = _showing;
    // Unscaled time, so a frozen battle does not freeze the offer; the end moves on while a video plays.
    double end = fw::Time::unscaledTime() + CountdownSeconds;
    for (;;) {
        co_await fw::NextFrame{};
        if (!self || self->_showing != showing || !self->gameObject()->activeSelf()) co_return;
        if (VideoPlaying()) end += fw::Time::unscaledDeltaTime();
        const double left = std::max(0.0, end - fw::Time::unscaledTime());
        // A hair below each whole second, so the frame that reaches it shows the next number.
        const int shown = static_cast<int>(std::ceil(left - kSecondTolerance));
        if (self->ImageClock) self->ImageClock->SetFillAmount(static_cast<float>(left / CountdownSeconds));
        if (self->TextTime) self->TextTime->SetText(std::to_string(std::max(0, shown)));
        if (shown <= 0) break;
    }
    self->OnGameOver();
    self->Hide();
}

void DialogSecondChance::OnGameOver() {
    if (!gameObject()->activeSelf()) return;
    fletchwold::PlayController* match = PlayController();
    if (!match) return;
    match->Resume();
    if (match->Tower && match->Tower->IsDead) {
        match->Tower->OnGameOver();
    } else if (match->Player) {
        match->Player->GameOver();
    }
}

void DialogSecondChance::WatchAdvertisement() {
    fw::Ref<DialogSecondChance> self(this);
    const int showing = _showing;
    MenuServices::ShowRewarded([self, showing] {
        // Only the offer still open revives: after the countdown (or a decline) the battle is over.
        if (!self || self->_showing != showing || !self->gameObject()->activeSelf()) return;
        self->Hide();
        if (fletchwold::PlayController* match = self->PlayController()) match->OnSecondChance();
        MenuServices::LogEvent("watch_ad_second_chance");
    });
}

void DialogSecondChance::Decline() {
    OnGameOver();
    Hide();
}

void DialogSecondChance::Inspect(fw::InspectWriter& out) const { out.Field("Showing", _showing); }

}  // namespace fletchwold
