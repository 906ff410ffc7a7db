#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Image;
class SpriteRenderer;
}  // namespace fw

namespace fletchwold {

class Character;
class PlayerUI;
class PrefabController;

/// What dresses each drawn part of the archer: the sprite set its pictures come from, and the picture
/// holder of that part on the battle archer and on the menus' portrait. Both dress themselves by walking
/// it, so a part can be dressed on one and never forgotten on the other. Main thread only.
class ArcherWardrobe {
  public:
    using SpriteSet = std::vector<fw::SpritePtr>;

    struct Part {
        const char* node;  // the rig's node; "Arrow" is the arrow nocked on the portrait's bow
        SpriteSet PrefabController::*set;
        bool byBow;                                      // the set is indexed by the bow, not by the outfit
        fw::Ref<fw::SpriteRenderer> Character::*archer;  // null: the battle archer has no such picture
        fw::Ref<fw::Image> PlayerUI::*portrait;
    };

    static std::span<const Part> Parts();
    /// The row of `node`, or null.
    static const Part* Find(std::string_view node);
    /// The picture `part` shows with outfit set `outfitId` and bow set `bowId`: the rig picks the outfit
    /// set of each body part; null when the set has no such picture.
    static fw::SpritePtr SpriteOf(const PrefabController& sets, const Part& part, int outfitId, int bowId);
};

}  // namespace fletchwold
