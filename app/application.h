#pragma once
#include <map>
#include <memory>

#include "app/app_config.h"

union SDL_Event;
struct SDL_Window;

namespace fw {
class DataFolderLock;
class Engine;
class KeyValueStore;
}  // namespace fw

namespace fletchwold {

class AppLifecycle;
class DriveClock;

/// The running executable: sets up the data folder and its store, the clock and the seed, the engine
/// with its systems (a window or headless), starts the "Load" scene, then runs frames until the game
/// quits: paced to Screen::targetFrameRate in a window, exactly 1/60 s each headless, or stepped by the
/// automation driver. A second copy started on a data folder in use is refused. Window close, SIGINT and
/// SIGTERM quit cleanly (the game saves); minimising or losing focus pauses, restoring resumes.
class Application {
  public:
    explicit Application(AppConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs to the end; the process exit code (0, or 1 when start-up failed).
    int Run();

    /// Everything Run does before the first frame; false (with a log line) when the game cannot start.
    /// Public for the start-up benchmark, which then draws one frame through engine().
    bool StartUp();
    fw::Engine& engine() { return *engine_; }

  private:
    /// False when another copy of the game runs on the data folder.
    bool LockDataFolder();
    void OpenStore();
    void RunFrames();
    void RunDriver();
    /// Tells the driver's `scene` when a scene change is under way.
    void InstallSwitchingProbe();
    /// Takes the window's pending events; in drive mode only closing the window counts.
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    /// The screen counts the window's drawable pixels (more than its size on a high-density page).
    void SetScreenSize(int windowWidth, int windowHeight);
    /// Our id of an SDL finger: the first finger down is 0 (it aims), later ones 1, 2, ...
    int FingerId(long long sdlFinger, bool pressing);

    AppConfig config_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<fw::DataFolderLock> folderLock_;
    std::unique_ptr<fw::KeyValueStore> store_;
    std::unique_ptr<fw::Engine> engine_;
    std::unique_ptr<AppLifecycle> lifecycle_;
    DriveClock* clock_ = nullptr;  // owned by the engine
    std::map<long long, int> fingers_;
    float pixelsPerWindowUnit_ = 1.0f;  // mouse positions come in window units
    bool sdlStarted_ = false;
};

}  // namespace fletchwold
