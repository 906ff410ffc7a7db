#pragma once

namespace fletchwold {

/// "Prefabs/DialogShop": free rewards, the three chests, the gem packages and the gold packs. Prices,
/// waiting times and packs come from its tunables file (Tunables "shop").
class DialogShopTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogShop";
    static constexpr const char* kTunables = "shop";
    static void Register();
};

}  // namespace fletchwold
