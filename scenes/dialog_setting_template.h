#pragma once

namespace fletchwold {

/// "Prefabs/DialogSetting": the three switches of sound, music and vibration, laid out by its tunables
/// file (Tunables "dialog_setting").
class DialogSettingTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogSetting";
    static constexpr const char* kTunables = "dialog_setting";
    static void Register();
};

}  // namespace fletchwold
