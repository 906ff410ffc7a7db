#pragma once

namespace fletchwold {

/// "Prefabs/DialogOpenChest": the chest and the five places its prize cards fly to.
class DialogOpenChestTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
