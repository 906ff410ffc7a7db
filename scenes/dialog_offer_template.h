#pragma once

namespace fletchwold {

/// "Prefabs/DialogOffer": the super offer with the archer in its gear, laid out by its tunables
/// file (Tunables "dialog_offer").
class DialogOfferTemplate {
  public:
    static constexpr const char* kTemplate = "Prefabs/DialogOffer";
    static constexpr const char* kTunables = "dialog_offer";
    static void Register();
};

}  // namespace fletchwold
