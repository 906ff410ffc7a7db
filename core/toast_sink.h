#pragma once
#include <functional>
#include <string>

namespace fletchwold {

/// Where the rules send the one message a player ever sees of a refused action. The dialog layer
/// installs its toast here at start-up; tests install a recorder. With no handler the message is
/// dropped. Main thread only.
class ToastSink {
  public:
    using Handler = std::function<void(const std::string& message)>;

    /// Shows `message` through the installed handler, if any; false when there was none to show it.
    static bool Show(const std::string& message);
    /// Replaces the handler; an empty handler removes it.
    static void SetHandler(Handler handler);

  private:
    static Handler& CurrentHandler();
};

}  // namespace fletchwold
