/*
 * Wires the pause dialog's two buttons and closes the dialog on its own once the match is gone or
 * decided. Resuming hides the dialog before the match runs on, while leaving hides it and opens
 * the MAIN stage without touching the match.
 */
#include "menus/dialog_pause.h"

#include "battle/play_controller.h"
#include "core/game_controller.h"
#include "engine/ui/button.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"
#include "menus/screen_manager.h"

namespace fletchwold {

fletchwold::DialogPause* DialogManager::DialogPause() { return Dialog(_dialogPause, PausePrefab); }

void DialogPause::Awake() {
    Popup::Awake();
    fw::Ref<DialogPause> self(this);
    if (ButtonResume)
        ButtonResume->onClick().AddListener([self] {
            if (self) self->Resume();
        });
    if (ButtonExit)
        ButtonExit->onClick().AddListener([self] {
            if (self) self->Exit();
        });
}

void DialogPause::Update() {
    // The match is looked up anew each frame instead of being stored, so no stale pointer is used
    // after the battle goes away.
    const fletchwold::PlayController* match = PlayController();
    if (!match || match->IsDecided()) Hide();
}

void DialogPause::Show() {
    Popup::Show();
    MenuServices::ShowBanner(MenuServices::BannerPosition::Bottom);
}

void DialogPause::Resume() {
    Hide();
    if (fletchwold::PlayController* match = PlayController()) match->Resume();
}

void DialogPause::Exit() {
    Hide();
    if (auto* screens = GameController::ScreenManager.Get())
        screens->OpenStage(ScreenManager::GAME_SCENE::MAIN);
}

}  // namespace fletchwold
