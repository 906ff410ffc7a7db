#pragma once
#include <string>

#include "core/base_controller.h"

namespace fletchwold {

/// Keeps its object upright whatever its parent does: the world rotation is reset after every frame's
/// updates.
class LockRotate : public BaseController {
  public:
    std::string TypeName() const override { return "LockRotate"; }

  protected:
    void LateUpdate() override;
};

}  // namespace fletchwold
