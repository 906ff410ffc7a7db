/*
 * Builds the game's surroundings in a fixed order, runs one of two loops and takes everything down
 * again. Run installs the signal handlers and calls StartUp, which prepares SDL, the data folder,
 * the store, the engine and the first scene; a failure there ends the run with 1. After that
 * either RunFrames or RunDriver moves the game. Window events pass through PumpEvents and
 * HandleEvent into the lifecycle, the input queue or the screen size, while a signal only sets a
 * flag that the loops poll. The destructor copes with a start-up that stopped halfway.
 */
#include "app/application.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>

#include "app/app_lifecycle.h"
#include "app/drive_clock.h"
#include "app/driver/ad_commands.h"
#include "app/driver/driver.h"
#include "app/driver/platform_commands.h"
#include "app/driver/rebuild_command.h"
#include "app/driver/state_command.h"
#include "app/game_systems.h"
#include "engine/app/engine.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/render/null/null_renderer.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/data_folder_lock.h"
#include "menus/screen_manager.h"
#include "platform/ads/simulated_ad_network.h"
#include "scenes/game_scenes.h"

#ifdef __EMSCRIPTEN__
#include "app/web/web_page.h"
#include "engine/storage/web/browser_key_value_store.h"
#else
#include "engine/storage/sqlite_key_value_store.h"
#endif

namespace fletchwold {
namespace {

// A signal handler may portably write little more than a volatile sig_atomic_t, so it only leaves
// this flag; the desktop frame loop and the driver poll it.
volatile std::sig_atomic_t g_quitSignal = 0;

void OnQuitSignal(int) { g_quitSignal = 1; }

// SIGINT and SIGTERM ask for a clean quit. No SA_RESTART: a driver blocked reading its input wakes up.
void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

AdFillMode AdMode(AppConfig::AdsMode mode) {
    // There is no default case: a value without a case of its own leaves the switch and comes out
    // as Fill.
    switch (mode) {
        case AppConfig::AdsMode::NoFill:
            return AdFillMode::NoFill;
        case AppConfig::AdsMode::Fail:
            return AdFillMode::Fail;
        case AppConfig::AdsMode::Fill:
            break;
    }
    return AdFillMode::Fill;
}

uint64_t ClockSeed() {
    // A steady clock often counts from the machine's start, so on its own it can give similar
    // values after each boot; XOR mixes the wall clock in.
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Application::Application(AppConfig config) : config_(std::move(config)) {}

Application::~Application() {
    // The game may still write while its scenes are torn down; the store and SDL go after it.
    engine_.reset();
    // The current-store pointer is a plain pointer into store_, so it is cleared before the store
    // is freed. The folder lock is a member and is released after this body, when the store is
    // already gone.
    fw::KeyValueStore::SetCurrent(nullptr);
    store_.reset();
    // Both checks matter after a failed start-up, which can stop before SDL or the window exists.
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

int Application::Run() {
    // Comes before SDL_Init: SDL puts its own handlers on SIGINT and SIGTERM only where the
    // default action is still in place, so ours stay.
    InstallQuitSignals();
    if (!StartUp()) return 1;
    if (config_.drive) {
        RunDriver();
    } else {
        RunFrames();
    }
    // Covers a loop that ended without delivering the quit; if it was delivered already, this call
    // does nothing.
    lifecycle_->Quit();
    return 0;
}

bool Application::StartUp() {
    // Touches arrive as touch events only, never again as synthesized mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Android's back button arrives as a key (it closes dialogs and pauses), not as the end of the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A headless run initialises no subsystem and opens no window, which is why PumpEvents returns
    // early for it.
    const Uint32 subsystems = config_.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(subsystems) != 0) {
        fw::Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;

    // Must come before LockDataFolder, which asks DataFolder for the path to lock.
    if (!config_.dataDir.empty()) fw::DataFolder::SetOverride(config_.dataDir);
    if (!LockDataFolder()) return false;
    // Opened only after the lock is settled, so a refused second copy does not open the store that
    // the first one is using.
    OpenStore();
    fw::Random::Seed(config_.seed ? *config_.seed : ClockSeed());
    // Final for a headless run; with a window, SetScreenSize below replaces it with the drawable
    // size.
    fw::Screen::SetSize(config_.windowWidth, config_.windowHeight);
    SimulatedAdNetwork::SetStartMode(AdMode(config_.ads));

    std::unique_ptr<fw::Renderer> renderer;
    std::unique_ptr<fw::AudioSystem> audio;
    if (config_.headless) {
        renderer = fw::NullRenderer::Create();
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | (config_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifdef __EMSCRIPTEN__
        // The page sizes the canvas; a phone's page draws at its device pixels, not its CSS pixels.
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
        window_ = SDL_CreateWindow(FW_PRODUCT_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config_.windowWidth, config_.windowHeight, flags);
        if (!window_) {
            fw::Log::Error(std::string("cannot open the window: ") + SDL_GetError());
            return false;
        }
        renderer = fw::SdlRenderer::Create(window_);
        // The window need not have the size that was asked for, full screen above all, so its real
        // size is read back.
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        SetScreenSize(width, height);
        audio = fw::AudioSystem::CreateWithDevice();
    }
    if (!renderer) return false;

    engine_ = std::make_unique<fw::Engine>();
    lifecycle_ = std::make_unique<AppLifecycle>(*engine_);
    // A start time on the command line brings in the drive clock even without the driver.
    // DriveClock makes itself the current clock in its constructor, so the systems and scenes
    // added below already see the chosen time. In a plain run clock_ stays null.
    if (config_.drive || config_.clockLocalTicks) {
        const int64_t start =
            config_.clockLocalTicks ? *config_.clockLocalTicks : DriveClock::SystemLocalNow();
        clock_ = engine_->AddSystem(std::make_unique<DriveClock>(start));
    }
    // In a headless run audio is still null here, and the renderer is the null one.
    GameSystems::AddTo(*engine_, std::move(renderer), std::move(audio));

    PlatformCommands::Install(config_);
    RebuildCommand::Register();
    // The scene is loaded by name just below, so the scenes have to be registered first.
    RegisterGameScenes();
    if (!engine_->scenes().LoadNow("Load")) {
        fw::Log::Error("the game has no \"Load\" scene");
        return false;
    }
    return true;
}

// Only a lock held by another copy stops the start. A folder that cannot be locked for some other
// reason gives a warning and the game goes on.
bool Application::LockDataFolder() {
    const auto folder = fw::DataFolder::Get();
    if (folder.empty()) return true;  // no folder: nothing is kept, nothing to share
    folderLock_ = std::make_unique<fw::DataFolderLock>(folder);
    if (folderLock_->HeldElsewhere()) {
        fw::Log::Error("Fletchwold is already running on the data folder " + folder.string() +
                       ". Only one copy can use a folder at a time: close the other one, or start this one "
                       "with --data-dir DIR.");
        return false;
    }
    if (!folderLock_->Held()) fw::Log::Warn("the data folder cannot be locked: " + folderLock_->Error());
    return true;
}

#ifdef __EMSCRIPTEN__
void Application::OpenStore() {
    // The page tells the player too (app/web/index.html, #notice).
    auto store = std::make_unique<fw::BrowserKeyValueStore>();
    if (!store->IsOpen()) {
        fw::Log::Error("the browser keeps no storage for this page; nothing will be kept after this visit");
        return;
    }
    store_ = std::move(store);
    fw::KeyValueStore::SetCurrent(store_.get());
}
#else
void Application::OpenStore() {
    const auto folder = fw::DataFolder::Get();
    if (folder.empty()) {
        fw::Log::Error("no data folder can be made; nothing will be kept after this run");
        return;
    }
    auto store = std::make_unique<fw::SqliteKeyValueStore>(folder / fw::SqliteKeyValueStore::kFileName);
    if (!store->IsOpen()) {
        fw::Log::Error("cannot open the store in " + folder.string() +
                       "; nothing will be kept after this run");
        return;
    }
    // Kept and made current only once it is known to be open; after the early returns above,
    // store_ stays null and no current store is set.
    store_ = std::move(store);
    fw::KeyValueStore::SetCurrent(store_.get());
}
#endif

void Application::RunFrames() {
#ifdef __EMSCRIPTEN__
    InstallSwitchingProbe();  // for the page's reading commands
    WebPage::Run(*engine_, *lifecycle_, [this](float realDelta) {
        PumpEvents();
        if (!engine_->quitRequested()) engine_->Frame(realDelta);
    });
#else
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    // Taken just before the loop, so the first frame gets a delta close to zero instead of the
    // whole start-up time.
    uint64_t last = SDL_GetPerformanceCounter();
    while (!engine_->quitRequested()) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        PumpEvents();
        // The signal becomes a quit here, on the main thread, because the lifecycle may not be
        // called from a handler.
        if (g_quitSignal) lifecycle_->Quit();
        // Either step above may have quit the game, and no further frame should run after that.
        if (engine_->quitRequested()) break;
        if (config_.headless) {
            // Game time moves by one fixed step whatever the real time spent, though the loop
            // still sleeps to the target rate.
            engine_->StepFrames(1);
        } else {
            // Measured from one frame's start to the next, so the sleep at the end of the previous
            // frame is included.
            engine_->Frame(static_cast<float>(static_cast<double>(frameStart - last) / frequency));
        }
        last = frameStart;
        // Sleep away what is left of the frame; a late frame simply starts the next one at once.
        const int fps = fw::Screen::targetFrameRate() > 0 ? fw::Screen::targetFrameRate() : 60;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        // At 60 frames a second a frame lasts about 16.7 ms; if 5 ms are spent, 11.7 are left and
        // the cast cuts the delay to 11 ms. Less than a millisecond is not slept at all, as
        // SDL_Delay counts whole ones.
        const double left = 1.0 / fps - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
#endif
}

void Application::InstallSwitchingProbe() {
    // A switch is under way from the scene manager's first step to the new scene's opening, which spans
    // more than the engine's own load.
    Driver::SetSwitchingProbe([this] {
        // The manager may not exist, for instance before a scene has created it; then only the
        // engine's pending load counts.
        const auto* manager = engine_->world().FindObjectOfType<ScreenManager>(true);
        return (manager && manager->switching()) || engine_->scenes().pending();
    });
}

void Application::RunDriver() {
    // clock_ is set here, since StartUp adds the drive clock whenever drive is on.
    Driver driver(*engine_, *lifecycle_, clock_);
    InstallSwitchingProbe();
    driver.SetBeforeFrame([this] { PumpEvents(); });
    AdCommands::Register(*engine_);
    StateCommand::Register(*engine_);
    driver.Run(std::cin, std::cout, [] { return g_quitSignal != 0; });
}

void Application::PumpEvents() {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The queue is emptied in drive mode too, so the window stays responsive and stray input
        // cannot pile up.
        if (config_.drive) {
            // The driver alone moves the game; the person watching can only close the window.
            if (event.type == SDL_QUIT) lifecycle_->Quit();
            continue;
        }
        HandleEvent(event);
    }
}

void Application::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            lifecycle_->Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            lifecycle_->Pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle_->Resume();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    lifecycle_->Pause();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    lifecycle_->Resume();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // These are window units; SetScreenSize turns them into pixels and refreshes
                    // the mouse scale along with them.
                    SetScreenSize(event.window.data1, event.window.data2);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Escape on a keyboard, the back button on Android (SDL names it "AC Back").
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                // Key repeats are filtered out, so holding the key gives one back press and not a
                // stream of them.
                fw::Input::QueueBackButton();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Clicks that SDL makes out of touches are skipped, because the finger events below
            // already report them and a tap would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            fw::Input::QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? fw::PointerEventKind::Press
                                                                      : fw::PointerEventKind::Release,
                                    event.button.x * pixelsPerWindowUnit_,
                                    event.button.y * pixelsPerWindowUnit_);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            fw::Input::QueuePointer(fw::PointerEventKind::Move, event.motion.x * pixelsPerWindowUnit_,
                                    event.motion.y * pixelsPerWindowUnit_);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int finger = FingerId(event.tfinger.fingerId, down);
            // Moves and releases of a finger whose press was not seen have no id and are dropped,
            // so the game gets no release without a press.
            if (finger < 0) break;
            const auto kind = down                         ? fw::PointerEventKind::Press
                              : event.type == SDL_FINGERUP ? fw::PointerEventKind::Release
                                                           : fw::PointerEventKind::Move;
            // Touch positions come normalised to the window.
            fw::Input::QueuePointer(kind, event.tfinger.x * fw::Screen::width(),
                                    event.tfinger.y * fw::Screen::height(), finger);
            // Forgotten only after the release is queued, which still needs the id; from here on
            // the id is free for the next finger.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

void Application::SetScreenSize(int windowWidth, int windowHeight) {
    int width = windowWidth, height = windowHeight;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // If the drawable size is unusable, a window unit counts as one pixel.
    if (width <= 0 || height <= 0 || windowWidth <= 0) {
        width = windowWidth;
        height = windowHeight;
    }
    // A window 800 units wide with 1600 drawable pixels gives 2, so a click at x 100 is queued at
    // 200. The one factor from the width serves both axes.
    pixelsPerWindowUnit_ =
        windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;
    fw::Screen::SetSize(width, height);
}

int Application::FingerId(long long sdlFinger, bool pressing) {
    const auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!pressing) return -1;  // a finger that went down before we looked
    // Takes the lowest id not in use. With fingers 0 and 1 down, lifting the first frees 0, and
    // the next press gets 0 again while the other keeps 1.
    int id = 0;
    const auto taken = [&](int candidate) {
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& e) { return e.second == candidate; });
    };
    while (taken(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

}  // namespace fletchwold
