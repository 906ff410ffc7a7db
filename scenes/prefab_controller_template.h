#pragma once

namespace fw {
class Transform;
}

namespace fletchwold {

class DialogManager;
class PrefabController;

/// The sprite registry under the hub: every outfit, bow, arrow and item icon set of the art, and the
/// floating energy cost of the menus.
class PrefabControllerTemplate {
  public:
    static constexpr const char* ENERGY_FLY = "Prefabs/EnergyFly";
    /// Outfit and bow sets: 0 is the plain look, 1 to 13 the items' pictures 0 to 12 (13 also shows in the
    /// offer dialog).
    static constexpr int kOutfitSets = 14;
    /// Item pictures 0 to 12.
    static constexpr int kItemIcons = 13;

    /// A "PrefabController" object under `parent` (among the hub's descendants) drawing its fly effects
    /// under `dialogs`' canvas; registers the energy template.
    static PrefabController* Build(fw::Transform* parent, DialogManager* dialogs);
    /// Fills every sprite set from the art.
    static void FillSpriteSets(PrefabController& sets);
};

}  // namespace fletchwold
