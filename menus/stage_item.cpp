/*
 * Binds a map button to a stage and draws its state from the saved stage list.
 */
#include "menus/stage_item.h"

#include "core/preference.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fletchwold {

namespace {
// The last button of a map keeps its template's label.
constexpr int kLastPosition = 9;
}  // namespace

void StageItem::InitInfo(int mapId) {
    MapId = mapId;
    // Both numbers are shown from 1: mapId 2 with Id 3 reads "3 - 4", while Stage() gives 23.
    // Position 9 is skipped.
    if (Id % 10 != kLastPosition && TextStage) {
        TextStage->SetText(std::to_string(mapId + 1) + " - " + std::to_string(Id + 1));
    }
    const auto& stages = Preference::Instance().DataGame.ListStages;
    const int stage = Stage();
    // A stage outside the saved list keeps its previous face and stars, though its label has
    // already changed.
    if (stage < 0 || stage >= static_cast<int>(stages.size())) return;
    const StageInfo& info = stages[stage];
    if (ImageStage) ImageStage->SetSprite(info.IsOpen ? StageOpen : StageLocked);
    if (TextStage && ImageStage) TextStage->gameObject()->SetActive(info.IsOpen);
    for (size_t i = 0; i < ImageStars.size(); ++i) {
        const fw::Ref<fw::Image>& star = ImageStars[i];
        if (!star) continue;
        star->gameObject()->SetActive(info.IsOpen);
        // A mission beyond the end of MissionsStatus counts as not done and gets the black star.
        const bool done = i < info.MissionsStatus.size() && info.MissionsStatus[i];
        star->SetSprite(done ? StarNormal : StarBlack);
    }
}

void StageItem::Inspect(fw::InspectWriter& out) const {
    out.Field("Id", Id);
    out.Field("MapId", MapId);
}

}  // namespace fletchwold
