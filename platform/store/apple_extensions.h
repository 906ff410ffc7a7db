#pragma once
#include <functional>

namespace fletchwold {

/// The store operations only Apple's platforms offer.
class AppleExtensions {
  public:
    virtual ~AppleExtensions() = default;
    /// Delivers again, through the listener, every purchase not yet closed; then `done(success)`.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

}  // namespace fletchwold
