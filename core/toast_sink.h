#pragma once
#include <string>

namespace fletchwold {

/// Where the rules send the one message a player ever sees of a refused action. The scenes layer
/// installs the dialogs' toast (fw::Installed); tests install a recorder. With none installed the
/// message is dropped. Main thread only.
class ToastSink {
  public:
    virtual ~ToastSink() = default;
    virtual void ShowToast(const std::string& message) = 0;

    /// Shows `message` through the installed sink, if any.
    static void Show(const std::string& message);
};

}  // namespace fletchwold
