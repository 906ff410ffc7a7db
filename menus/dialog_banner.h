#pragma once

namespace fletchwold {

/// Where a closing dialog asks for the banner advertisement at the bottom to be hidden. The scenes layer
/// installs the advertising facade's answer (fw::Installed); with none installed the request is dropped.
/// Main thread only.
class DialogBanner {
  public:
    virtual ~DialogBanner() = default;
    virtual void HideBanner() = 0;

    /// Asks the installed banner, if any, to hide.
    static void Hide();
};

}  // namespace fletchwold
