#pragma once

namespace fletchwold {

/// "Prefabs/DialogSetting": the three switches of sound, music and vibration.
class DialogSettingTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
