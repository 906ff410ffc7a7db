#pragma once

namespace fletchwold {

/// "Prefabs/DialogPause": the battle's pause: resume or leave for the menu.
class DialogPauseTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
