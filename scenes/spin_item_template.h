#pragma once

namespace fletchwold {

/// "Prefabs/SpinItem": a prize tile of the spin and the chest popup.
class SpinItemTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
