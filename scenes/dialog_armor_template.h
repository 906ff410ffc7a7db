#pragma once

namespace fletchwold {

/// "Prefabs/DialogArmor": the framed equipment dialog: archer, slots, totals and the inventory list.
class DialogArmorTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
