/*
 * Forwards pause, resume and quit to the engine once per change of state, and keeps the audio
 * system's pause in step with the game's.
 */
#include "app/app_lifecycle.h"

#include "engine/app/engine.h"
#include "engine/audio/audio_system.h"

namespace fletchwold {

void AppLifecycle::Pause() { SetPaused(true); }
void AppLifecycle::Resume() { SetPaused(false); }

void AppLifecycle::SetPaused(bool paused) {
    // Once the quit is delivered, a late pause or resume changes nothing.
    if (paused_ == paused || quit_) return;
    paused_ = paused;
    if (paused) {
        engine_.Pause();
    } else {
        engine_.Resume();
    }
    if (auto* audio = engine_.GetSystem<fw::AudioSystem>()) audio->SetApplicationPaused(paused);
}

void AppLifecycle::Quit() {
    if (quit_) return;
    quit_ = true;
    engine_.Quit();
}

}  // namespace fletchwold
