#pragma once

namespace fletchwold {

/// "Prefabs/DialogSpin": the lucky spin's ten prize tiles and its buttons, laid out by its tunables file
/// (Tunables "dialog_spin").
class DialogSpinTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogSpin";
    static constexpr const char* kTunables = "dialog_spin";
    static void Register();
};

}  // namespace fletchwold
