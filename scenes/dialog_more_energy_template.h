#pragma once

namespace fletchwold {

/// "Prefabs/DialogMoreEnergy": the refill for gems and the energy for an advertisement, laid out by its
/// tunables file (Tunables "dialog_more_energy").
class DialogMoreEnergyTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogMoreEnergy";
    static constexpr const char* kTunables = "dialog_more_energy";
    static void Register();
};

}  // namespace fletchwold
