#pragma once

namespace fletchwold {

/// "Prefabs/DialogCraft": the framed crafting dialog (list, chosen item, three materials, result), and
/// the four orb effects "Prefabs/Effect/Orb0" to "Orb3" by rank tier, all laid out by one tunables file
/// (Tunables "dialog_craft").
class DialogCraftTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogCraft";
    static constexpr const char* kTunables = "dialog_craft";
    static void Register();
};

}  // namespace fletchwold
