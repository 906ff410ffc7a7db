#pragma once
#include <string>

#include "core/base_controller.h"
#include "engine/object/ref.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

class PlayController;

/// One skill button of the battle screen: spends the archer's mana on one of four battle skills. The
/// cover shows while the mana is below the price. Main thread only.
class SkillItem : public BaseController {
  public:
    /// Which skill: 0 heal the archer, 1 repair the tower, 2 arrow rain, 3 the shield.
    int Id = 0;
    /// Mana cost.
    int Price = 0;
    fw::Ref<fw::Button> Button;
    fw::Ref<fw::Text> TextPrice;
    /// The cover shown while the archer's mana is below the price.
    fw::Ref<fw::Image> ImageProgress;
    fw::Ref<fletchwold::PlayController> PlayController;

    static constexpr int HEAL = 0;
    static constexpr int REPAIR = 1;
    static constexpr int ARROW_RAIN = 2;
    static constexpr int SHIELD = 3;

    /// Shows the price.
    void SetInfo();
    /// With enough mana: pays the price and runs the skill. Any other Id pays and does nothing.
    void UseSkill(fletchwold::PlayController* playController);

    std::string TypeName() const override { return "SkillItem"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Update() override;
};

}  // namespace fletchwold
