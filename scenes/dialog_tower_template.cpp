#include "scenes/dialog_tower_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_tower.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"

namespace fletchwold {

namespace {
struct TowerLayout {
    glm::vec2 panelSize{1200.0f, 900.0f};
    glm::vec2 towerSize{300.0f, 460.0f};
    glm::vec2 towerPosition{-300.0f, -20.0f};
    float infoX = 220.0f;
    glm::vec2 upgradeSize{420.0f, 130.0f};
};

fw::GameObject* BuildTower(fw::Transform* parent) {
    const TowerLayout layout;
    auto* dialog = CreateDialogRoot<DialogTower>("DialogTower", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = MenuWidgets::Panel("Group", dialog->transform(), layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    const float top = 0.5f * layout.panelSize.y;
    MenuWidgets::Picture("Ribbon", panel, {560.0f, 130.0f}, {0.0f, top - 20.0f},
                         "Sprites/UI/Panel/ribbon_gold", true);
    MenuWidgets::Label("TextTitle", panel, {560.0f, 100.0f}, {0.0f, top - 12.0f}, "TOWER", 54,
                       MenuWidgets::Ink())
        ->SetBold(true);
    MenuWidgets::Panel("TowerBack", panel, {420.0f, 560.0f}, layout.towerPosition, "Sprites/UI/Panel/inset");
    dialog->ImageCurrentTower = MenuWidgets::Picture("ImageCurrentTower", panel, layout.towerSize,
                                                     layout.towerPosition, "Sprites/Battle/tower");
    dialog->ImageStars = MenuWidgets::Stars("ImageStars", panel, 6, 56.0f, {layout.towerPosition.x, -330.0f});
    MenuWidgets::Card("InfoBack", panel, {600.0f, 420.0f}, {layout.infoX, 90.0f});
    dialog->TextLevel =
        MenuWidgets::Label("TextLevel", panel, {560.0f, 80.0f}, {layout.infoX, 210.0f}, "", 54);
    dialog->TextLevel->SetBold(true);
    dialog->TextHP = MenuWidgets::Label("TextHP", panel, {560.0f, 70.0f}, {layout.infoX, 100.0f}, "", 42);
    dialog->TextUgrrade = MenuWidgets::Label("TextUgrrade", panel, {540.0f, 100.0f}, {layout.infoX, -30.0f},
                                             "Each level adds 40 HP to the tower", 30);
    dialog->ButtonUpgrade = MenuWidgets::LabelButton("ButtonUpgrade", panel, layout.upgradeSize,
                                                     {layout.infoX, -250.0f}, "green", "", 44);
    MenuWidgets::Picture("ImageGold", dialog->ButtonUpgrade->transform(), {70.0f, 70.0f}, {-120.0f, 0.0f},
                         "Sprites/UI/Currency/gold");
    dialog->TextPriceUpgrade = MenuWidgets::Label("TextPriceUpgrade", dialog->ButtonUpgrade->transform(),
                                                  {260.0f, 80.0f}, {40.0f, 0.0f}, "", 46);
    dialog->TextPriceUpgrade->SetBold(true);
    dialog->ButtonClose = MenuWidgets::IconButton("ButtonClose", panel, 110.0f,
                                                  0.5f * layout.panelSize - glm::vec2(30.0f), "red", "close");
    return dialog->gameObject();
}
}  // namespace

void DialogTowerTemplate::Register() { fw::Templates::Register("Prefabs/DialogTower", BuildTower); }

}  // namespace fletchwold
