#pragma once

namespace fletchwold {

/// "Prefabs/DialogPause": the battle's pause: resume or leave for the menu, laid out by its tunables
/// file (Tunables "dialog_pause").
class DialogPauseTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogPause";
    static constexpr const char* kTunables = "dialog_pause";
    static void Register();
};

}  // namespace fletchwold
