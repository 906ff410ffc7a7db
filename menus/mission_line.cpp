/*
 * Fills the widgets of one mission row, testing each for null so that a missing one doesn't stop
 * the others.
 */
#include "menus/mission_line.h"

#include "core/text_data.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fletchwold {

void MissionLine::Show(int mission, int target, bool lit, bool showGold, const fw::Ref<fw::Text>& text,
                       const fw::Ref<fw::Image>& star, const fw::Ref<fw::Text>& goldText,
                       const fw::SpritePtr& starNormal, const fw::SpritePtr& starBlack) {
    if (goldText) {
        if (fw::Transform* line = goldText->transform()->parent()) line->gameObject()->SetActive(showGold);
    }
    if (star) star->SetSprite(lit ? starNormal : starBlack);
    // mission must be a valid index of TextData::MISSION; it is read only when there is a text to
    // fill.
    if (text) text->SetText(TextData::Format(TextData::MISSION[mission], {target}));
}

}  // namespace fletchwold
