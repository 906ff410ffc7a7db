#pragma once

namespace fletchwold {

/// "Prefabs/DialogPropertyDetail": one item's stats, skills and its equip, upgrade and evolve buttons,
/// laid out by its tunables file (Tunables "dialog_property_detail").
class DialogPropertyDetailTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogPropertyDetail";
    static constexpr const char* kTunables = "dialog_property_detail";
    static void Register();
};

}  // namespace fletchwold
