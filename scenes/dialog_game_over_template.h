#pragma once

namespace fletchwold {

/// "Prefabs/DialogGameOver": the result of a battle: statistics, rewards, missions and the next step,
/// laid out by its tunables file (Tunables "dialog_game_over").
class DialogGameOverTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogGameOver";
    static constexpr const char* kTunables = "dialog_game_over";
    static void Register();
};

}  // namespace fletchwold
