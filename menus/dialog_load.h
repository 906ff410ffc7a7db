#pragma once
#include <functional>

#include "menus/popup.h"

namespace fletchwold {

/// The loading overlay that covers scene changes: only its dimmer fades in (the panel does not pop),
/// and it fades out over 0.2 s before it closes.
class DialogLoad : public Popup {
  public:
    /// Opens the overlay; `callBack`, if given, runs 0.02 s later.
    void Show(std::function<void()> callBack);
    /// The same without a callback.
    void Show() override { Show(nullptr); }
    /// Fades the dimmer out over 0.2 s (ignoring the time scale), then closes. The overlay stays active
    /// during the fade; what was left of its opening (the fade-in, the callback) is dropped.
    void Hide() override;

  protected:
    void ShowEffect() override;

  private:
    fw::Routine CallBackRoutine(std::function<void()> callBack);
};

}  // namespace fletchwold
