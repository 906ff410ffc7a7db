#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/driver/driver_command.h"
#include "app/driver/driver_reply.h"

namespace fw {
class Engine;
class GameObject;
}  // namespace fw

namespace fletchwold {

class AppLifecycle;
class DriveClock;

/// The automation driver: runs one command a line against the live game and answers each with one JSON
/// line. Time passes only by frames of exactly 1/60 s that the commands step; a tap goes through the
/// same event system as a finger. Errors are answers, never the end of the driver; `quit` and the end of
/// the input end it, after the game's quit handling. Main thread only.
class Driver {
  public:
    /// A command that a game service answers (`ads`, `ad`, `store`, `events`, `notifications`); it gets the
    /// words after the command word, already checked against the command's form.
    using ServiceCommand = std::function<DriverReply(const std::vector<std::string>& args)>;

    /// Installs (or, with an empty handler, removes) the handler of a service command word. Until one is
    /// installed the command answers that it is not available.
    static void RegisterCommand(const std::string& word, ServiceCommand handler);
    /// Whether a scene change is under way, for `scene`; the game's scene manager knows it better than
    /// the engine's pending load, which is the default. An empty probe restores the default.
    static void SetSwitchingProbe(std::function<bool()> probe);

    /// `clock` may be null: the clock commands then answer that the clock cannot be moved.
    Driver(fw::Engine& engine, AppLifecycle& lifecycle, DriveClock* clock);

    /// Called before every frame the driver steps (the window app pumps its events there).
    void SetBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

    /// The answer line for one input line; none for a blank line or a comment.
    std::optional<std::string> Execute(std::string_view line);
    /// Answers lines from `in` on `out` until `quit` or the end of the input (or `interrupted` says so);
    /// then delivers the quit if no `quit` command did.
    void Run(std::istream& in, std::ostream& out, const std::function<bool()>& interrupted);

  private:
    DriverReply Dispatch(const DriverCommand& command);
    DriverReply Step(double seconds);
    DriverReply Until(const DriverCommand& command);
    DriverReply Tap(const ObjectPath& path);
    DriverReply Pointer(const DriverCommand& command);
    DriverReply Scene();
    DriverReply WorldToScreen(double x, double y);
    DriverReply Stored(const std::string& key);
    DriverReply Clock(const DriverCommand& command);
    DriverReply Screenshot(const std::string& file);
    DriverReply Service(const DriverCommand& command);
    /// Steps up to `frames` frames of 1/60 s, fewer when the game quits meanwhile; returns those stepped.
    int StepFrames(int frames);
    /// The full path of an object that a pointer hit, or null.
    static JsonValue HitPath(const fw::GameObject* object);

    fw::Engine& engine_;
    AppLifecycle& lifecycle_;
    DriveClock* clock_;
    std::function<void()> beforeFrame_;
};

}  // namespace fletchwold
