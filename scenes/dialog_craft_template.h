#pragma once

namespace fletchwold {

/// "Prefabs/DialogCraft": the framed crafting dialog (list, chosen item, three materials, result), and
/// the four orb effects "Prefabs/Effect/Orb0" to "Orb3" by rank tier.
class DialogCraftTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
