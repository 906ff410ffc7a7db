#pragma once

namespace fletchwold {

/// "Prefabs/DialogOpenChest": the chest and the five places its prize cards fly to, laid out by its
/// tunables file (Tunables "dialog_open_chest").
class DialogOpenChestTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogOpenChest";
    static constexpr const char* kTunables = "dialog_open_chest";
    static void Register();
};

}  // namespace fletchwold
