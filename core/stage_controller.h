#pragma once
#include "core/base_controller.h"

namespace fletchwold {

/// Base of the three scene controllers (loading, main menu, battle). The scene manager calls
/// OnStageClose on the current controller before another scene starts loading, and OnStageOpen on the
/// new one once its scene is ready and the loading overlay has begun to fade.
class StageController : public BaseController {
  public:
    virtual void OnStageOpen() {}
    virtual void OnStageClose() {}
};

}  // namespace fletchwold
