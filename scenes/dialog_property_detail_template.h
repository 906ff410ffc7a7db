#pragma once

namespace fletchwold {

/// "Prefabs/DialogPropertyDetail": one item's stats, skills and its equip, upgrade and evolve buttons.
class DialogPropertyDetailTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
