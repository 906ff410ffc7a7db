#include "app/web/web_page.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "app/app_lifecycle.h"
#include "app/driver/command_parser.h"
#include "app/driver/driver.h"
#include "app/driver/driver_reply.h"
#include "core/game_controller.h"
#include "engine/app/engine.h"
#include "engine/input/input.h"
#include "menus/dialog_manager.h"
#include "services/audio_controller.h"

namespace fletchwold {
namespace {

WebPage* g_page = nullptr;

// clang-format off: JavaScript, not C++.
EM_JS(void, fw_keep_frame_work, (double milliseconds, int kept), {
    if (!Module.fwFirstFrameAt) {
        Module.fwFirstFrameAt = performance.now();
        if (Module.fwOnFirstFrame) Module.fwOnFirstFrame();
    }
    var frames = Module.fwFrameWork || (Module.fwFrameWork = []);
    frames.push(milliseconds);
    if (frames.length > kept) frames.shift();
});

EM_JS(void, fw_store_data_folder, (), {
    if (Module.fwStoreDataFolder) Module.fwStoreDataFolder(null);
});
// Whether the page showed its turn hint before the game began.
EM_JS(int, fw_page_held_upright, (), { return Module.fwHeldUpright ? 1 : 0; });
// clang-format on

bool IsReadingCommand(DriverCommand::Kind kind) {
    using Kind = DriverCommand::Kind;
    switch (kind) {
        case Kind::Get:
        case Kind::Find:
        case Kind::Tree:
        case Kind::Inspect:
        case Kind::Scene:
        case Kind::WorldToScreen:
        case Kind::Stored:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string WebPage::Query(const char* line) {
    const auto parsed = CommandParser::Parse(line ? line : "");
    if (!g_page) return DriverReply::Fail("the game is not running").ToLine();
    if (!parsed.command) {
        return DriverReply::Fail(parsed.blank ? "the line holds no command" : parsed.error).ToLine();
    }
    if (!IsReadingCommand(parsed.command->kind)) {
        return DriverReply::Fail("the page answers reading commands only").ToLine();
    }
    return g_page->reader_->Execute(line).value_or("");
}

WebPage::WebPage(fw::Engine& engine, AppLifecycle& lifecycle, std::function<void(float)> frame)
    : engine_(engine),
      lifecycle_(lifecycle),
      frame_(std::move(frame)),
      reader_(std::make_unique<Driver>(engine, lifecycle, nullptr)) {}

void WebPage::Run(fw::Engine& engine, AppLifecycle& lifecycle, std::function<void(float)> frame) {
    // Lives as long as the page: the browser calls it back after main is gone.
    g_page = new WebPage(engine, lifecycle, std::move(frame));
    g_page->frozen_ = fw_page_held_upright() != 0;
    // The page's lifecycle arrives as SDL events; hiding and closing must be handled at once, while the
    // browser is still in its handler, not at the next frame (which may never come).
    SDL_AddEventWatch(&WebPage::OnEvent, g_page);
    emscripten_set_main_loop_arg(&WebPage::OnAnimationFrame, g_page, 0, 1);
    __builtin_unreachable();
}

void WebPage::SetHeldUpright(bool upright) {
    if (!g_page || g_page->stopped_ || g_page->frozen_ == upright) return;
    g_page->frozen_ = upright;
    if (upright) {
        if (const DialogManager* dialogs = GameController::DialogManager.Get()) dialogs->PauseBattle();
    } else {
        // Touches made on the hint are not the game's, and the time behind it is not played.
        SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
        g_page->lastFrameStart_ = 0.0;
    }
}

void WebPage::HandOver() {
    if (!g_page || g_page->stopped_) return;
    g_page->stopped_ = true;
    g_page->lifecycle_.Pause();
    emscripten_cancel_main_loop();
}

void WebPage::LateAssetsArrived() {
    if (auto* audio = GameController::AudioController.Get()) audio->PlayMissedLoop();
}

void WebPage::OnAnimationFrame(void* self) {
    auto& page = *static_cast<WebPage*>(self);
    if (page.frozen_) return;
    const double start = emscripten_get_now();
    const double delta = page.lastFrameStart_ > 0.0 ? (start - page.lastFrameStart_) / 1000.0 : 1.0 / 60.0;
    page.lastFrameStart_ = start;
    page.frame_(static_cast<float>(delta));
    fw_keep_frame_work(emscripten_get_now() - start, kKeptFrames);
    if (page.engine_.quitRequested()) emscripten_cancel_main_loop();
}

int WebPage::OnEvent(void* self, SDL_Event* event) {
    auto& page = *static_cast<WebPage*>(self);
    if (page.stopped_) return 1;
    if (event->type == SDL_APP_TERMINATING) {
        page.lifecycle_.Quit();
        fw_store_data_folder();
    } else if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN) {
        page.lifecycle_.Pause();
        fw_store_data_folder();
    } else if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN) {
        page.lifecycle_.Resume();
    }
    return 1;
}

}  // namespace fletchwold

extern "C" EMSCRIPTEN_KEEPALIVE void fw_set_held_upright(int upright) {
    fletchwold::WebPage::SetHeldUpright(upright != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void fw_hand_over() { fletchwold::WebPage::HandOver(); }

extern "C" EMSCRIPTEN_KEEPALIVE void fw_late_assets_arrived() { fletchwold::WebPage::LateAssetsArrived(); }

// The page calls it when the phone's back button steps back through the page's history.
extern "C" EMSCRIPTEN_KEEPALIVE void fw_back_button() { fw::Input::QueueBackButton(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* fw_query(const char* line) {
    static std::string answer;
    answer = fletchwold::WebPage::Query(line);
    return answer.c_str();
}
