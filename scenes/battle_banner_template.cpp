/*
 * Registers a builder that assembles the banner under the parent it is given: a stretched root
 * holds the BattleBanner and its CanvasGroup, the ribbon hangs from the root and the text from the
 * ribbon, so the words follow the ribbon when it moves. The builder fills the banner's fields with
 * these parts and leaves the text empty.
 */
#include "scenes/battle_banner_template.h"

#include "battle/battle_banner.h"
#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
constexpr glm::vec2 kRibbonSize{720.0f, 150.0f};
constexpr glm::vec2 kRibbon{0.0f, 120.0f};
constexpr int kFontSize = 64;
}  // namespace

void BattleBannerTemplate::Register() {
    fw::Templates::Register(PATH, [](fw::Transform* parent) {
        fw::BuildScope scope;
        fw::GameObject* root = CreateStretched("BattleBanner", parent);
        auto* banner = root->AddComponent<BattleBanner>();
        auto* group = root->AddComponent<fw::CanvasGroup>();
        group->SetBlocksRaycasts(false);
        banner->Group = group;
        fw::Image* ribbon = MenuWidgets::Picture("Ribbon", root->transform(), kRibbonSize, kRibbon,
                                                 "Sprites/UI/Panel/ribbon_red", true);
        banner->Ribbon = ribbon->rectTransform();
        // The text box is 660 x 120, the ribbon less 60 in width and 30 in height, set 8 units
        // above the ribbon's middle.
        fw::Text* text = MenuWidgets::Label(
            "Text", ribbon->transform(), kRibbonSize - glm::vec2(60.0f, 30.0f), {0.0f, 8.0f}, "", kFontSize);
        text->SetBold(true);
        text->SetRaycastTarget(false);
        banner->Text = text;
        return root;
    });
}

}  // namespace fletchwold
