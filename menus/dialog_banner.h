#pragma once
#include <functional>

namespace fletchwold {

/// Where a closing dialog asks for the banner advertisement at the bottom to be hidden. The advertising
/// facade installs the handler when the hub is built; until then the request is dropped. Main thread
/// only.
class DialogBanner {
  public:
    using Handler = std::function<void()>;

    /// Asks the installed handler, if any, to hide the banner.
    static void Hide();
    /// Replaces the handler; an empty one removes it.
    static void SetHideHandler(Handler handler);

  private:
    static Handler& CurrentHandler();
};

}  // namespace fletchwold
