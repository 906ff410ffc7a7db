#pragma once

namespace fletchwold {

/// "Prefabs/DialogLoad": the loading overlay that covers every scene switch, its spinner and caption
/// laid out by its tunables file (Tunables "dialog_load").
class DialogLoadTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogLoad";
    static constexpr const char* kTunables = "dialog_load";
    static void Register();
};

}  // namespace fletchwold
