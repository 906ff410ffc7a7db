#include "scenes/armor_item_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/armor_item.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
fw::GameObject* BuildArmorItem(fw::Transform* parent) {
    const float size = ArmorItemTemplate::kSize;
    fw::GameObject* root = CreateCentred("ArmorItem", parent, glm::vec2(size));
    auto* item = root->AddComponent<ArmorItem>();
    for (int tier = 0; tier < 4; ++tier) {
        item->BkgSprites.push_back(
            fw::Resources::LoadSprite("Sprites/UI/Tiers/tile_" + std::to_string(tier)));
    }
    item->EpicGLow = fw::Resources::LoadSprite("Sprites/UI/Tiers/glow_epic");
    item->LegendGlow = fw::Resources::LoadSprite("Sprites/UI/Tiers/glow_legend");
    item->ImageGlow = MenuWidgets::Picture("ImageGlow", root->transform(), glm::vec2(size * 1.3f),
                                           {0.0f, 0.0f}, "Sprites/UI/Tiers/glow_epic");
    item->ImageGlow->gameObject()->SetActive(false);
    fw::GameObject* face = CreateStretched("ImageBkg", root->transform());
    item->ImageBkg = AddImage(face, "Sprites/UI/Tiers/tile_0", false);
    item->Button = face->AddComponent<fw::Button>();
    item->Button->SetTargetGraphic(item->ImageBkg.Get());
    item->ImageIcon = MenuWidgets::Picture("ImageIcon", root->transform(), glm::vec2(size * 0.68f),
                                           {0.0f, 8.0f}, "Sprites/Icons/Armor/0");
    // The level's pill takes the top edge left of the info button, reaching a little past the tile's side
    // (into the gap around it) so that "Lvl 40" fits in a readable size; plain weight, as bold would not.
    const glm::vec2 levelPill{136.0f, 58.0f};
    item->TextLevel = MenuWidgets::PillLabel(
        "LevelBack", "TextLevel", root->transform(), levelPill,
        {-0.5f * size - 8.0f + 0.5f * levelPill.x, 0.5f * size - 2.0f - 0.5f * levelPill.y}, "Lvl 1", 40);
    item->TextLevel->SetBold(false);
    item->ImageStars =
        MenuWidgets::Stars("ImageStars", root->transform(), 6, 30.0f, {0.0f, -0.5f * size + 22.0f});
    // The info button is part of the tile's face, in its corner: a press there opens the details, anywhere
    // else on the face picks the item.
    item->ButtonInfo = MenuWidgets::IconButton("ButtonInfo", face->transform(), 54.0f,
                                               {0.5f * size - 24.0f, 0.5f * size - 24.0f}, "blue", "info");
    item->TextDes =
        MenuWidgets::Label("TextDes", root->transform(), {size, 54.0f}, {0.0f, -0.5f * size - 30.0f}, "", 40);
    return root;
}
}  // namespace

void ArmorItemTemplate::Register() { fw::Templates::Register("Prefabs/ArmorItem", BuildArmorItem); }

}  // namespace fletchwold
