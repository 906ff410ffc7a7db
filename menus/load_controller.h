#pragma once
#include "core/stage_controller.h"
#include "engine/time/routine.h"

namespace fletchwold {

/// The loading scene's controller: from its first frame it builds the product table, runs the daily
/// reset and, half a second later, opens the tutorial battle on a first run or the main menu otherwise.
class LoadController : public StageController {
  public:
    std::string TypeName() const override { return "LoadController"; }

  protected:
    void Start() override;

  private:
    fw::Routine StartUp();
};

}  // namespace fletchwold
