#pragma once

namespace fletchwold {

/// "Prefabs/DialogMoreEnergy": the refill for gems and the energy for an advertisement.
class DialogMoreEnergyTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
