#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Image;
}

namespace fletchwold {

/// Under the hub: the sprite sets of the archers' outfits, bows, arrows and item icons, and the two
/// reward animations of the menus (coins flying into a counter, a floating energy cost). The fields are
/// filled by the scene that builds the hub and never changed afterwards.
class PrefabController : public BaseController {
  public:
    /// The dialog registry; its object is the canvas under which the fly effects are drawn. Held as its
    /// base, since only its object is used and the battle layer does not see the menus' registry.
    fw::Ref<BaseController> DialogManager;
    /// The floating energy cost; contains a text.
    std::string EnergyPrefab;
    /// Item icons by picture index (IdAvatar 0..12).
    std::vector<fw::SpritePtr> AvarChars, AvarBows, AvaRings;
    /// Body-part sprites by outfit index (0: no armor, IdAvatar + 1 otherwise).
    std::vector<fw::SpritePtr> SpHeads, SpBodies, SpShoulders, SpArms, SpLeg1s, SpLeg2s, SpFoots, SpHips,
        SpFrontBodies;
    /// Bow and arrow sprites by bow index (0: no bow, IdAvatar + 1 otherwise).
    std::vector<fw::SpritePtr> SpBows, SpArrows;

    /// Plays the coin burst from the world point `beginPos` into `imageMoney` with `num` icons, then calls
    /// `callback` (the last icon's arrival; never with 0 icons).
    void StartMoneyEffect(const glm::vec2& beginPos, fw::Image* imageMoney, int num,
                          std::function<void()> callback = {});
    /// Shows "-<num>" rising from `position` and vanishing.
    void StartEnergyEffect(int num, const glm::vec3& position);

    /// The element `index` of a sprite set, or null when the set is shorter (a safe default for a bad
    /// index).
    static fw::SpritePtr At(const std::vector<fw::SpritePtr>& set, int index);

    std::string TypeName() const override { return "PrefabController"; }
};

}  // namespace fletchwold
