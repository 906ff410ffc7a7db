#pragma once

namespace fletchwold {

/// "Prefabs/DialogTower": the tower, its level, health, stars and the upgrade price, laid out by its
/// tunables file (Tunables "dialog_tower").
class DialogTowerTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogTower";
    static constexpr const char* kTunables = "dialog_tower";
    static void Register();
};

}  // namespace fletchwold
