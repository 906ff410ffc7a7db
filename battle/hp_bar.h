#pragma once
#include <glm/glm.hpp>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class SpriteRenderer;
}

namespace fletchwold {

/// The small health bar over an actor: a sliced background and a sliced progress sprite whose width is
/// the health fraction of the background's. It stays level while its owner tilts or falls, and it stays
/// below the battle's top bar when its owner stands right under it (the owner keeps its place).
class HPBar : public BaseController {
  public:
    fw::Ref<fw::SpriteRenderer> SPBackground;
    fw::Ref<fw::SpriteRenderer> SPProgress;

    /// Progress width = current / maxHP of the background's width (0 for a maxHP of 0 or less).
    void SetHP(float current, float maxHP);

    std::string TypeName() const override { return "HPBar"; }

  protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    /// Moves the bar down, in the world, until its top edge is below the top bar's bottom edge on screen.
    void KeepBelowTopBar();

    /// Where the template placed the bar on its owner.
    glm::vec3 _restPosition{0.0f};
};

}  // namespace fletchwold
