#pragma once

namespace fletchwold {

/// "Prefabs/DialogStartGame": the framed stage-start dialog with the three missions.
class DialogStartGameTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
