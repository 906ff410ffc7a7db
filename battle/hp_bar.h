#pragma once
#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class SpriteRenderer;
}

namespace fletchwold {

/// The small health bar over an actor: a sliced background and a sliced progress sprite whose width is
/// the health fraction of the background's. It stays level while its owner tilts or falls.
class HPBar : public BaseController {
  public:
    fw::Ref<fw::SpriteRenderer> SPBackground;
    fw::Ref<fw::SpriteRenderer> SPProgress;

    /// Progress width = current / maxHP of the background's width (0 for a maxHP of 0 or less).
    void SetHP(float current, float maxHP);

    std::string TypeName() const override { return "HPBar"; }

  protected:
    void Update() override;
};

}  // namespace fletchwold
