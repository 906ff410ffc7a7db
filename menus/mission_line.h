#pragma once
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// One mission of a stage as the stage-start and result dialogs show it: its text with the target, its
/// star lit or black, and its first-completion gold line shown or hidden.
class MissionLine {
  public:
    /// Any widget may be empty. `goldText`'s parent is the line shown or hidden.
    static void Show(int mission, int target, bool lit, bool showGold, const fw::Ref<fw::Text>& text,
                     const fw::Ref<fw::Image>& star, const fw::Ref<fw::Text>& goldText,
                     const fw::SpritePtr& starNormal, const fw::SpritePtr& starBlack);
};

}  // namespace fletchwold
