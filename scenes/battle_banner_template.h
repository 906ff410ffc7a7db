#pragma once

namespace fletchwold {

/// The battle-start banner "Prefabs/BattleBanner" (a BattleBanner): a red ribbon with the stage and
/// FIGHT! in large bold letters, across the upper middle of the battle screen, taking no pointer.
class BattleBannerTemplate {
  public:
    static constexpr const char* PATH = "Prefabs/BattleBanner";
    static void Register();
};

}  // namespace fletchwold
