#pragma once

namespace fletchwold {

/// "Prefabs/DialogShop": free rewards, the three chests, the gem packages and the gold packs.
class DialogShopTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
