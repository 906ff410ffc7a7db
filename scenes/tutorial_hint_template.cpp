#include "scenes/tutorial_hint_template.h"

#include <cmath>
#include <glm/glm.hpp>

#include "battle/tut_group.h"
#include "core/text_data.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "scenes/menu_widgets.h"
#include "scenes/tutorial_tip_template.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
// Canvas units from the screen's centre (128 units per world unit at the battle camera's size): the
// gesture drags 1.6 units down and to the left at 22 degrees, a shot of strength 160 aimed 22 degrees up
// that comes down in the middle of the enemies' field rather than sailing off the top of the screen.
constexpr glm::vec2 kBegin{-180.0f, 80.0f};
constexpr glm::vec2 kEnd{-370.0f, 3.0f};
constexpr glm::vec2 kHandSize{128.0f, 130.0f};
constexpr glm::vec2 kDotSize{56.0f, 56.0f};
const fw::Color kLineColor{1.0f, 1.0f, 1.0f, 0.7f};
// The caption sits under the gesture, clear of the archer, the tower and the battle-start banner.
constexpr glm::vec2 kCaptionSize{920.0f, 64.0f};
constexpr glm::vec2 kCaption{-80.0f, -200.0f};
constexpr int kCaptionFontSize = 40;

fw::GameObject* At(const char* name, fw::Transform* parent, const glm::vec2& size,
                   const glm::vec2& position) {
    return CreateCentred(name, parent, size, position);
}
}  // namespace

void TutorialHintTemplate::Register() {
    TutorialTipTemplate::Register();
    fw::Templates::Register(PATH, [](fw::Transform* parent) {
        fw::BuildScope scope;
        fw::GameObject* root = CreateStretched("TutGroup", parent);
        auto* hint = root->AddComponent<TutGroup>();

        fw::GameObject* line = At("ImageLine", root->transform(), {0.0f, TutGroup::kLineThickness}, kBegin);
        fw::UI::RectOf(line)->SetPivot({0.0f, 0.5f});
        const glm::vec2 span = kEnd - kBegin;
        line->transform()->SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(span.y, span.x))});
        fw::Image* lineImage = line->AddComponent<fw::Image>();
        lineImage->SetColor(kLineColor);
        lineImage->SetRaycastTarget(false);
        hint->ImageLine = lineImage;

        fw::Image* begin = AddImage(At("ImageBegin", root->transform(), kDotSize, kBegin),
                                    "Sprites/UI/WorldMap/path_dot", false);
        begin->SetRaycastTarget(false);
        hint->ImageBegin = begin;

        fw::GameObject* hand = At("ImageEnd", root->transform(), kHandSize, kBegin);
        // The hand's fingertip, the sprite's pivot, is the point that moves.
        fw::UI::RectOf(hand)->SetPivot({30.0f / kHandSize.x, 1.0f - 10.0f / kHandSize.y});
        auto* group = hand->AddComponent<fw::CanvasGroup>();
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        AddImage(hand, "Sprites/UI/Tutorial/hand", false)->SetRaycastTarget(false);
        hint->ImageEnd = group;

        hint->TEnd = fw::UI::RectOf(At("TEnd", root->transform(), {10.0f, 10.0f}, kEnd));
        TutorialTipTemplate::Caption("Caption", "TextCaption", root->transform(), kCaptionSize, kCaption,
                                     TextData::TUTORIAL_AIM, kCaptionFontSize);
        hint->TipPrefab = TutorialTipTemplate::PATH;
        return root;
    });
}

}  // namespace fletchwold
