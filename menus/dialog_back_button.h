#pragma once

namespace fw {
class Button;
}

namespace fletchwold {

class Popup;

/// Which of a dialog's buttons the back key (Escape, a phone's back button) presses: the one that
/// closes it or steps back out of it (in the pause dialog: resume; in the second-chance dialog: no
/// thanks). Null for a dialog the back key leaves alone (the loading overlay, the toast).
class DialogBackButton {
  public:
    static fw::Button* Of(const Popup& dialog);
};

}  // namespace fletchwold
