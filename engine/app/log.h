#pragma once
#include <functional>
#include <string>

namespace fw {

/// The engine's log: one line per message on standard error; switched off, only errors.
/// Main thread only.
class Log {
  public:
    enum class Level { Info, Warn, Error };
    /// Receives every message while the log is on; replaces standard error when installed.
    using Sink = std::function<void(Level level, const std::string& message)>;

    static void Info(const std::string& message);
    static void Warn(const std::string& message);
    static void Error(const std::string& message);

    /// Off drops information and warnings (the hub switches the log off at start-up); errors always
    /// go out.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Installs a sink (tests); an empty one restores standard error.
    static void SetSink(Sink sink);

  private:
    static void Write(Level level, const std::string& message);
};

}  // namespace fw
