#pragma once

namespace fletchwold {

/// "Prefabs/DialogTower": the tower, its level, health, stars and the upgrade price.
class DialogTowerTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
