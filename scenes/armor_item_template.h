#pragma once

namespace fletchwold {

/// "Prefabs/ArmorItem": the item tile of the equipment and crafting lists and their slots.
class ArmorItemTemplate {
  public:
    /// Size of a tile in canvas units.
    static constexpr float kSize = 180.0f;
    static void Register();
};

}  // namespace fletchwold
