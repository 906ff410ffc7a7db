#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fletchwold {

class Character;

/// Keeps a marker's picture at a set height over the head of the archer the marker is attached to, and
/// with the head as it sways or walks. Archers' origins differ (the player's archer stands on its feet, a
/// standing enemy hangs from its hip), so a fixed offset from the origin would put the stars of a stun
/// on one archer's head and in another's chest. Away from an archer the picture stays where its
/// template put it.
class HeadMarker : public BaseController {
  public:
    /// Units above the head's pivot (the neck) for an archer at scale 1, scaled with the archer;
    /// negative goes down the body.
    float Height = 0.0f;

    std::string TypeName() const override { return "HeadMarker"; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    fw::Ref<Character> _archer;
};

}  // namespace fletchwold
