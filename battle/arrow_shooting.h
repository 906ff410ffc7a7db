#pragma once
#include "battle/character_shooting.h"

namespace fletchwold {

/// The timer of an archer's bow: it announces and triggers the archer's own shot and fires no bullets.
class ArrowShooting : public CharacterShooting {
  public:
    std::string TypeName() const override { return "ArrowShooting"; }

  protected:
    fw::Routine _MakeAShot(fw::Ref<fw::Transform> gun, float timeDelay, bool isSound) override;
};

}  // namespace fletchwold
