#pragma once

namespace fletchwold {

/// "Prefabs/DialogGameOver": the result of a battle: statistics, rewards, missions and the next step.
class DialogGameOverTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
