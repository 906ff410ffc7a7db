#pragma once

namespace fletchwold {

/// "Prefabs/DialogSecondChance": the revive offer with its clock and countdown, laid out by its tunables
/// file (Tunables "dialog_second_chance").
class DialogSecondChanceTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogSecondChance";
    static constexpr const char* kTunables = "dialog_second_chance";
    static void Register();
};

}  // namespace fletchwold
