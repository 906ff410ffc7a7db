#pragma once

namespace fletchwold {

/// "Prefabs/SpinItem": a prize tile of the spin and the chest popup, laid out by its tunables file
/// (Tunables "spin_item").
class SpinItemTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/SpinItem";
    static constexpr const char* kTunables = "spin_item";
    static void Register();
};

}  // namespace fletchwold
