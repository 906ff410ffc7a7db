#pragma once
#include <string>
#include <vector>

#include "core/base_controller.h"
#include "engine/object/ref.h"
#include "engine/render/sprite.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

/// One stage button of the world map: its label, its three mission stars and the highlight of the
/// furthest unlocked stage. The button stands for position `Id` of whichever map is shown.
class StageItem : public BaseController {
  public:
    fw::Ref<fw::Image> ImageFocus;
    std::vector<fw::Ref<fw::Image>> ImageStars;
    fw::Ref<fw::Button> Button;
    fw::Ref<fw::Text> TextStage;
    /// Position in its map, 0 to 9 (set in the template).
    int Id = 0;
    /// Star of a completed mission, and of an open one.
    fw::SpritePtr StarNormal, StarBlack;
    /// The map the button stands for now.
    int MapId = 0;
    /// Optional decoration: the button's face, drawn `StageOpen` or `StageLocked` by the stage's state
    /// (the label is hidden on a locked face, which carries its own lock).
    fw::Ref<fw::Image> ImageStage;
    fw::SpritePtr StageOpen, StageLocked;

    /// Binds the button to map `mapId` and draws its label and stars.
    void InitInfo(int mapId);
    /// The global stage index the button stands for.
    int Stage() const { return Id + MapId * 10; }

    std::string TypeName() const override { return "StageItem"; }
    void Inspect(fw::InspectWriter& out) const override;
};

}  // namespace fletchwold
