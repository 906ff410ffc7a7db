#pragma once

namespace fletchwold {

/// "Prefabs/DialogStartGame": the framed stage-start dialog with the three missions, laid out by its tunables
/// file (Tunables "dialog_start_game").
class DialogStartGameTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogStartGame";
    static constexpr const char* kTunables = "dialog_start_game";
    static void Register();
};

}  // namespace fletchwold
