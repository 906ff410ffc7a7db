#pragma once

namespace fw {

/// The screen (window or headless surface) in pixels, and its sleep setting. Set by the app at start and
/// on every resize; read by the canvas rule, the camera and the game.
class Screen {
  public:
    static constexpr int kNeverSleep = -1;

    static int width() { return state().width; }
    static int height() { return state().height; }
    static void SetSize(int width, int height) {
        state().width = width;
        state().height = height;
    }
    static int sleepTimeout() { return state().sleepTimeout; }
    static void SetSleepTimeout(int value) { state().sleepTimeout = value; }
    /// Frames per second the app aims for.
    static int targetFrameRate() { return state().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }

  private:
    struct State {
        int width = 1280;
        int height = 720;
        int sleepTimeout = 0;
        int targetFrameRate = 60;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace fw
