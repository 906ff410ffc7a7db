#pragma once

namespace fletchwold {

/// "Prefabs/DialogSecondChance": the revive offer with its clock and countdown.
class DialogSecondChanceTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
