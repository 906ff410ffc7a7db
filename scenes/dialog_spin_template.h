#pragma once

namespace fletchwold {

/// "Prefabs/DialogSpin": the lucky spin's ten prize tiles and its buttons.
class DialogSpinTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
