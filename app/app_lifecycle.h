#pragma once

namespace fw {
class Engine;
}

namespace fletchwold {

/// Tells the game about the application's lifecycle as an operating system would: to the background and
/// back (OnApplicationPause, and all sound pauses), and quitting (OnApplicationQuit, so the game saves).
/// Repeated reports of the same state are dropped (a window that loses focus and is then minimised pauses
/// once). Main thread only.
class AppLifecycle {
  public:
    explicit AppLifecycle(fw::Engine& engine) : engine_(engine) {}

    void Pause();
    void Resume();
    /// Delivers the quit once; the engine then reports quitRequested().
    void Quit();
    bool paused() const { return paused_; }
    bool quit() const { return quit_; }

  private:
    void SetPaused(bool paused);

    fw::Engine& engine_;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace fletchwold
