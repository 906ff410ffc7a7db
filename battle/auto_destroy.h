#pragma once
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

/// Removes its object once it has been enabled for `DestructionTime` seconds of game time. The stun
/// and poison markers get one with their duration; effect templates carry one for their own length.
class AutoDestroy : public BaseController {
  public:
    /// Seconds from enabling to removal.
    float DestructionTime = 2.0f;

    std::string TypeName() const override { return "AutoDestroy"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float _timeLife = 0.0f;
};

}  // namespace fletchwold
