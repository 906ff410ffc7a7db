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
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// Star images on every tile: an item prize lights its star + 1 of them.
constexpr int kStars = 6;

// The sizes, positions, font size and caption are in assets/Tunables/spin_item.json, in canvas units
// from the item's centre.
fw::GameObject* BuildSpinItem(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(SpinItemTemplate::kTunables);
    fw::GameObject* root = CreateCentred("SpinItem", parent, at.Vec2("size"));
    auto* item = root->AddComponent<SpinItem>();
    // Everything drawn sits on the card, which the chest popup flies in as a whole.
    item->Background =
        AddImage(CreateStretched("Background", root->transform()), "Sprites/UI/Spin/tile", true);
    item->Background->SetRaycastTarget(false);
    fw::Transform* card = item->Background->transform();
    for (int kind = 0; kind < kSpinTypeCount; ++kind)
        item->IconSprites.push_back(
            fw::Resources::LoadSprite("Sprites/UI/Spin/icon_" + std::to_string(kind)));
    item->ImageIcon = MenuWidgets::Picture("ImageIcon", card, at.Vec2("iconSize"), at.Vec2("iconPosition"),
                                           "Sprites/UI/Spin/icon_0");
    item->ImageIcon->SetPreserveAspect(true);
    item->TextValue = MenuWidgets::Label("TextValue", card, at.Vec2("valueSize"), at.Vec2("valuePosition"),
                                         at.Text("valueText"), at.Integer("valueFont"), MenuWidgets::Ink());
    item->TextValue->SetBold(true);
    item->ImageStars =
        MenuWidgets::Stars("ImageStars", card, kStars, at.Number("starSize"), at.Vec2("starsPosition"));
    item->ImageFocus = MenuWidgets::Picture("ImageFocus", card, at.Vec2("focusSize"), {0.0f, 0.0f},
                                            "Sprites/UI/Spin/highlight");
    item->ImageFocus->gameObject()->SetActive(false);
    return root;
}
}  // namespace

void SpinItemTemplate::Register() { fw::Templates::Register(kTemplate, BuildSpinItem); }

}  // namespace fletchwold
