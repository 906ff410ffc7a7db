#pragma once

namespace fletchwold {

/// "Prefabs/DialogWorldMap": the map page with its ten stage buttons along a path, laid out by its
/// tunables file (Tunables "dialog_world_map").
class DialogWorldMapTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogWorldMap";
    static constexpr const char* kTunables = "dialog_world_map";
    static void Register();
};

}  // namespace fletchwold
