#pragma once

namespace fletchwold {

/// "Prefabs/DialogOffer": the super offer with the archer in its gear.
class DialogOfferTemplate {
  public:
    static void Register();
};

}  // namespace fletchwold
