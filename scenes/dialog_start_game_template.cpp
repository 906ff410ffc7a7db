/*
 * Builds the stage-start dialog as a tree of widgets and hands the builder to the template
 * registry under the class's template name. The builder creates the root with its DialogStartGame
 * component, then the panel and frame, the map name, three mission rows and two buttons. Widgets
 * the dialog needs later are stored in its fields as they are made, while plain decoration is left
 * in the tree. Layout comes from the tunables, but mission gold and battle energy are read from
 * the dialog classes.
 */
#include "scenes/dialog_start_game_template.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_start_game.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
// Every size, position, font size and caption is in assets/Tunables/dialog_start_game.json; the missions'
// gold and the energy a battle costs are the game's rules.
fw::GameObject* BuildStartGame(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogStartGameTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    auto* dialog = CreateDialogRoot<DialogStartGame>("DialogStartGame", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize,
                           {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    // Rows and buttons are children of this panel, so moving Group carries them along. The map
    // name hangs from TopT and the balance from the root instead.
    dialog->Group = fw::UI::RectOf(group);
    // Must come before the map name: TopT is used as its parent in the next statement, and nothing
    // else in this function sets it.
    MenuWidgets::Frame(*dialog, "");
    dialog->TextMapName = MenuWidgets::Label("TextMapName", dialog->TopT->transform(), at.Vec2("mapNameSize"),
                                             at.Vec2("mapNamePosition"), at.Text("mapName"),
                                             at.Integer("mapNameFont"), MenuWidgets::Gold());
    dialog->TextMapName->SetBold(true);
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);
    // Both star states are loaded once for the dialog; the rows below start with the same "off"
    // picture as StarBlack.
    dialog->StarNormal = fw::Resources::LoadSprite("Sprites/UI/Star/on");
    dialog->StarBlack = fw::Resources::LoadSprite("Sprites/UI/Star/off");

    const float firstRowY = at.Number("firstRowY");
    const float rowStep = at.Number("rowStep");
    // The index ties a row to its star, text and gold slots and to MissionGold(i), so a change of
    // count must suit all of them.
    for (int i = 0; i < 3; ++i) {
        // With firstRowY 100 and rowStep 80, the rows stand at 100, 20 and -60.
        const float y = firstRowY - rowStep * static_cast<float>(i);
        fw::GameObject* row = MenuWidgets::Card("Mission" + std::to_string(i), group->transform(),
                                                at.Vec2("rowSize"), {0.0f, y});
        dialog->ImageStarMission[i] =
            MenuWidgets::Picture("ImageStarMission[" + std::to_string(i) + "]", row->transform(),
                                 at.Vec2("starSize"), at.Vec2("starPosition"), "Sprites/UI/Star/off");
        dialog->TextMission[i] = MenuWidgets::Label("TextMission[" + std::to_string(i) + "]",
                                                    row->transform(), at.Vec2("missionSize"),
                                                    at.Vec2("missionPosition"), "", at.Integer("missionFont"),
                                                    MenuWidgets::Cream(), fw::Text::Alignment::MiddleLeft);
        // Icon and amount are placed from this line's centre, so goldLinePosition moves the pair
        // together: a line at x 200 with its icon at -30 puts the icon at 170 in the row.
        fw::GameObject* line =
            CreateCentred("GoldLine", row->transform(), at.Vec2("goldLineSize"), at.Vec2("goldLinePosition"));
        MenuWidgets::Picture("ImageGold", line->transform(), at.Vec2("goldIconSize"),
                             at.Vec2("goldIconPosition"), "Sprites/UI/Currency/gold");
        // Taken from the game-over dialog's own rule, so both use one source; a value of 50 is
        // shown as "+50".
        const int gold = DialogGameOver::MissionGold(i);
        dialog->TextGoldMission[i] = MenuWidgets::Label(
            "TextGoldMission[" + std::to_string(i) + "]", line->transform(), at.Vec2("goldSize"),
            at.Vec2("goldPosition"), "+" + std::to_string(gold), at.Integer("goldFont"), MenuWidgets::Gold());
        dialog->TextGoldMission[i]->SetBold(true);
    }
    // The caption's child object must be called "Text", because it is looked up by that name below
    // and shifted to make room for the cost.
    dialog->ButtonFight = MenuWidgets::LabelButton("ButtonFight", group->transform(), at.Vec2("fightSize"),
                                                   at.Vec2("fightPosition"), "green", at.Text("fightText"),
                                                   at.Integer("fightFont"));
    // "FIGHT" on the left, the energy it costs beside the bolt on the right.
    fw::UI::RectOf(dialog->ButtonFight->transform()->Find("Text")->gameObject())
        ->SetAnchoredPosition({at.Number("fightLabelShift"), 0.0f});
    MenuWidgets::Picture("ImageEnergy", dialog->ButtonFight->transform(), at.Vec2("energyIconSize"),
                         at.Vec2("energyIconPosition"), "Sprites/UI/Currency/energy");
    MenuWidgets::Label("TextCost", dialog->ButtonFight->transform(), at.Vec2("costSize"),
                       at.Vec2("costPosition"), std::to_string(DialogStartGame::EnergyPerBattle),
                       at.Integer("costFont"))
        ->SetBold(true);
    dialog->ButtonExit =
        MenuWidgets::LabelButton("ButtonExit", group->transform(), at.Vec2("exitSize"),
                                 at.Vec2("exitPosition"), "red", at.Text("exitText"), at.Integer("exitFont"));
    return dialog->gameObject();
}
}  // namespace

void DialogStartGameTemplate::Register() { fw::Templates::Register(kTemplate, BuildStartGame); }

}  // namespace fletchwold
