#include "scenes/spin_item_template.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "menus/spin_item.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
struct SpinItemLayout {
    glm::vec2 size{210.0f, 210.0f};
    glm::vec2 focusSize{258.0f, 258.0f};
    glm::vec2 iconSize{128.0f, 128.0f};
    glm::vec2 iconPosition{0.0f, 18.0f};
    glm::vec2 valuePosition{0.0f, -68.0f};
    float starSize = 34.0f;
    float starsY = -72.0f;
    int stars = 6;
};

fw::GameObject* BuildSpinItem(fw::Transform* parent) {
    const SpinItemLayout layout;
    fw::GameObject* root = CreateCentred("SpinItem", parent, layout.size);
    auto* item = root->AddComponent<SpinItem>();
    // Everything drawn sits on the card, which the chest popup flies in as a whole.
    item->Background =
        AddImage(CreateStretched("Background", root->transform()), "Sprites/UI/Spin/tile", true);
    item->Background->SetRaycastTarget(false);
    fw::Transform* card = item->Background->transform();
    for (int kind = 0; kind < kSpinTypeCount; ++kind)
        item->IconSprites.push_back(
            fw::Resources::LoadSprite("Sprites/UI/Spin/icon_" + std::to_string(kind)));
    item->ImageIcon = MenuWidgets::Picture("ImageIcon", card, layout.iconSize, layout.iconPosition,
                                           "Sprites/UI/Spin/icon_0");
    item->ImageIcon->SetPreserveAspect(true);
    item->TextValue = MenuWidgets::Label("TextValue", card, {200.0f, 60.0f}, layout.valuePosition, "+0", 40,
                                         MenuWidgets::Ink());
    item->TextValue->SetBold(true);
    item->ImageStars =
        MenuWidgets::Stars("ImageStars", card, layout.stars, layout.starSize, {0.0f, layout.starsY});
    item->ImageFocus =
        MenuWidgets::Picture("ImageFocus", card, layout.focusSize, {0.0f, 0.0f}, "Sprites/UI/Spin/highlight");
    item->ImageFocus->gameObject()->SetActive(false);
    return root;
}
}  // namespace

void SpinItemTemplate::Register() { fw::Templates::Register("Prefabs/SpinItem", BuildSpinItem); }

}  // namespace fletchwold
