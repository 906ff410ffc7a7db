#include "menus/dialog_second_chance.h"

#include "battle/play_controller.h"
#include "battle/player.h"
#include "battle/tower.h"
#include "core/game_controller.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"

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
    StopClock();
    if (ImageClock) ImageClock->SetFillAmount(1.0f);
    if (TextTime) TextTime->SetText(std::to_string(CountdownSeconds));
}

void DialogSecondChance::Hide() {
    Popup::Hide();
    StopClock();
}

void DialogSecondChance::StopClock() {
    if (ImageClock) fw::Tweens::Kill(ImageClock.Get());
}

void DialogSecondChance::OnShowComplete() {
    if (fw::Image* clock = ImageClock.Get()) {
        fw::Ref<fw::Image> image(clock);
        fw::Tweens::To([image] { return image->fillAmount(); },
                       [image](float fill) { image->SetFillAmount(fill); }, 0.0f,
                       static_cast<float>(CountdownSeconds))
            .SetEase(fw::Ease::Linear)
            .SetUpdate(true)
            .SetTarget(clock);
    }
    // On the hub's dialog, not this one: a hidden dialog's routines stop, and the countdown must reach
    // its end to find the dialog closed rather than vanish. It belongs to one showing only.
    if (auto* registry = GameController::DialogManager.Get()) registry->StartRoutine(Countdown());
}

fw::Routine DialogSecondChance::Countdown() {
    fw::Ref<DialogSecondChance> self(this);
    const int showing = _showing;
    for (int left = CountdownSeconds - 1; left >= 0; --left) {
        co_await fw::WaitForSecondsRealtime{1.0f};
        if (!self || self->_showing != showing) co_return;
        if (self->TextTime) self->TextTime->SetText(std::to_string(left));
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
