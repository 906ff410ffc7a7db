#pragma once

namespace fletchwold {

/// "Prefabs/DialogWorldMap": the map page with its ten stage buttons along a path.
class DialogWorldMapTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
