#pragma once
#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace fw {
class Engine;
}

namespace fletchwold {

class AppLifecycle;
class Driver;

/// The game's side of its web page. The browser owns the loop: one game frame per animation frame.
/// Hiding the page (another tab, the phone's home button) pauses the game, which saves it; closing or
/// reloading the page quits it, which saves it too, while the page still runs; both then keep the data
/// folder's files (app/web/data_folder.js). Each frame's work
/// (update and render) is timed in the page and kept in `Module.fwFrameWork` (milliseconds, the last
/// kKeptFrames frames), so a test can read the game's own measure; `Module.fwFirstFrameAt` is when the
/// first frame ran, in milliseconds since the page's navigation began. `fw_query(line)` answers the
/// automation driver's reading commands (get, find, tree, inspect, scene, world2screen, stored) against the
/// live game, so a test can find what to touch; commands that step or change the game are refused. Main
/// thread only.
class WebPage {
  public:
    static constexpr int kKeptFrames = 1200;

    /// Runs `frame` (given the real seconds since the previous frame) on every animation frame until the
    /// game quits. Never returns: the page goes on living after main.
    [[noreturn]] static void Run(fw::Engine& engine, AppLifecycle& lifecycle,
                                 std::function<void(float)> frame);
    /// The answer line of `fw_query`.
    static std::string Query(const char* line);
    /// The page asks to turn the phone (`fw_set_held_upright`): a battle under way pauses as its pause
    /// button would, and no frame runs until the phone is turned back, so menus and whatever else simply
    /// wait, and the game never lays itself out for the upright screen.
    static void SetHeldUpright(bool upright);
    /// Another tab takes the game over (`fw_hand_over`): the game saves as when the page hides, and runs
    /// no more frames. The page then writes nothing more and lets the other tab start.
    static void HandOver();
    /// The sounds that load after the first frame have arrived (`fw_late_assets_arrived`): the music the
    /// game asked for before then starts.
    static void LateAssetsArrived();

  private:
    WebPage(fw::Engine& engine, AppLifecycle& lifecycle, std::function<void(float)> frame);
    static void OnAnimationFrame(void* self);
    static int OnEvent(void* self, SDL_Event* event);

    fw::Engine& engine_;
    AppLifecycle& lifecycle_;
    std::function<void(float)> frame_;
    std::unique_ptr<Driver> reader_;
    double lastFrameStart_ = 0.0;
    bool frozen_ = false;
    bool stopped_ = false;
};

}  // namespace fletchwold
