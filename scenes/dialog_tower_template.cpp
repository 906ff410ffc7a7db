/*
 * Builds the tower dialog and registers its builder under the class's template name. The panel is
 * split into a tower side, with inset, picture and stars, and an info column with level, health
 * and upgrade button. Each side takes its horizontal place from one shared tunable, so it moves as
 * a block. Labels whose values depend on the tower are created empty and kept in DialogTower's
 * fields.
 */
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
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
// Every size, position, font size and caption is in assets/Tunables/dialog_tower.json.
fw::GameObject* BuildTower(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogTowerTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    // Centres both the inset and the tower picture, while the stars take only its x: with (-150,
    // 40) and starsY -90 they stand at (-150, -90).
    const glm::vec2 towerPosition = at.Vec2("towerPosition");
    // Shared by the info card, the three labels and the upgrade button; only their heights are
    // tuned one by one.
    const float infoX = at.Number("infoX");
    auto* dialog = CreateDialogRoot<DialogTower>("DialogTower", parent, MenuWidgets::Dimmer());
    // The panel hangs straight from the dialog root, at its centre.
    fw::GameObject* group = MenuWidgets::Panel("Group", dialog->transform(), panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    MenuWidgets::TitleRibbon(panel, panelSize, at, "gold", at.Text("title"));
    MenuWidgets::Panel("TowerBack", panel, at.Vec2("towerBackSize"), towerPosition, "Sprites/UI/Panel/inset");
    dialog->ImageCurrentTower = MenuWidgets::Picture("ImageCurrentTower", panel, at.Vec2("towerSize"),
                                                     towerPosition, "Sprites/Battle/tower");
    // Below the tower's inset, clear of its edge.
    dialog->ImageStars = MenuWidgets::Stars("ImageStars", panel, at.Integer("starCount"),
                                            at.Number("starSize"), {towerPosition.x, at.Number("starsY")});
    // Made before the labels that sit on it, as the inset is made before the tower; keep backings
    // ahead of their contents.
    MenuWidgets::Card("InfoBack", panel, at.Vec2("infoBackSize"), {infoX, at.Number("infoBackY")});
    dialog->TextLevel = MenuWidgets::Label("TextLevel", panel, at.Vec2("levelSize"),
                                           {infoX, at.Number("levelY")}, "", at.Integer("levelFont"));
    dialog->TextLevel->SetBold(true);
    dialog->TextHP = MenuWidgets::Label("TextHP", panel, at.Vec2("hpSize"), {infoX, at.Number("hpY")}, "",
                                        at.Integer("hpFont"));
    // Unlike the level and health labels, this one gets its caption from the tunables at once.
    dialog->TextUgrrade = MenuWidgets::Label("TextUgrrade", panel, at.Vec2("upgradeTextSize"),
                                             {infoX, at.Number("upgradeTextY")}, at.Text("upgradeText"),
                                             at.Integer("upgradeTextFont"));
    // The caption is left empty because the gold icon and the price, added as children, take its
    // place.
    dialog->ButtonUpgrade =
        MenuWidgets::LabelButton("ButtonUpgrade", panel, at.Vec2("upgradeSize"),
                                 {infoX, at.Number("upgradeY")}, "green", "", at.Integer("upgradeFont"));
    // Icon and price are placed from the button's centre: with infoX 160, an icon at x -40 lands
    // at 120 in the panel.
    fw::Transform* upgrade = dialog->ButtonUpgrade->transform();
    MenuWidgets::Picture("ImageGold", upgrade, at.Vec2("goldIconSize"), at.Vec2("goldIconPosition"),
                         "Sprites/UI/Currency/gold");
    dialog->TextPriceUpgrade = MenuWidgets::Label("TextPriceUpgrade", upgrade, at.Vec2("priceSize"),
                                                  at.Vec2("pricePosition"), "", at.Integer("priceFont"));
    dialog->TextPriceUpgrade->SetBold(true);
    dialog->ButtonClose = MenuWidgets::CloseButton(panel, panelSize, at);
    return dialog->gameObject();
}
}  // namespace

// Passes the function, not a finished dialog, so the tunables are read when the builder runs.
void DialogTowerTemplate::Register() { fw::Templates::Register(kTemplate, BuildTower); }

}  // namespace fletchwold
