#pragma once

namespace fletchwold {

/// "Prefabs/DialogArmor": the framed equipment dialog: archer, slots, totals and the inventory list,
/// laid out by its tunables file (Tunables "dialog_armor").
class DialogArmorTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogArmor";
    static constexpr const char* kTunables = "dialog_armor";
    static void Register();
};

}  // namespace fletchwold
