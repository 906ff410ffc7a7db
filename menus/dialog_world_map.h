#pragma once
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/render/sprite.h"
#include "menus/popup.h"

namespace fw {
class Button;
class Image;
class Text;
}  // namespace fw

namespace fletchwold {

class BalanceGroup;
class StageItem;

/// The world map: one map of ten stages at a time, with their stars and a highlight on the furthest
/// unlocked stage. Opens on that stage's map; the player pages between the ten maps and picks a stage,
/// which opens the stage-start dialog. Stages unlock strictly in order.
class DialogWorldMap : public Popup {
  public:
    fw::Ref<fw::Image> Background;
    /// The picture of each map, by map (the Background shows the shown map's; none given keeps it).
    std::vector<fw::SpritePtr> MapPictures;
    fw::Ref<fletchwold::BalanceGroup> BalanceGroup;
    fw::Ref<fw::Button> ButtonExit, ButtonNext, ButtonBack, ButtonContinue;
    fw::Ref<fw::Text> TextMapName;
    /// The ten stage buttons of the shown map.
    std::vector<fw::Ref<StageItem>> StageItems;
    /// The map shown, 0 to 9.
    int MapId = 0;

    /// Opens on the map of the furthest unlocked stage.
    void Show() override;
    /// Shows map `mapId`.
    void SetMapInfo(int mapId);

    std::string TypeName() const override { return "DialogWorldMap"; }
    void Inspect(fw::InspectWriter& out) const override;

  protected:
    void Awake() override;

  private:
    void PickStage(const StageItem& item);
};

}  // namespace fletchwold
