#include "scenes/dialog_start_game_template.h"

#include <array>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/dialog_start_game.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
struct StartGameLayout {
    glm::vec2 panelSize{1500.0f, 1000.0f};
    glm::vec2 rowSize{1200.0f, 150.0f};
    float firstRowY = 200.0f;
    float rowStep = 175.0f;
    /// The gold each mission pays the first time it is completed, shown on its line.
    std::array<int, 3> missionGold{300, 400, 500};
    glm::vec2 fightSize{420.0f, 130.0f};
    glm::vec2 fightPosition{160.0f, -370.0f};
    float fightLabelShift = -50.0f;
    glm::vec2 exitPosition{-260.0f, -370.0f};
};

fw::GameObject* BuildStartGame(fw::Transform* parent) {
    const StartGameLayout layout;
    auto* dialog = CreateDialogRoot<DialogStartGame>("DialogStartGame", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    MenuWidgets::Frame(*dialog, "");
    dialog->TextMapName = MenuWidgets::Label("TextMapName", dialog->TopT->transform(), {900.0f, 80.0f},
                                             {0.0f, 10.0f}, "MAP 1 - 1", 56, MenuWidgets::Gold());
    dialog->TextMapName->SetBold(true);
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);
    dialog->StarNormal = fw::Resources::LoadSprite("Sprites/UI/Star/on");
    dialog->StarBlack = fw::Resources::LoadSprite("Sprites/UI/Star/off");

    for (int i = 0; i < 3; ++i) {
        const float y = layout.firstRowY - layout.rowStep * static_cast<float>(i);
        fw::GameObject* row =
            MenuWidgets::Card("Mission" + std::to_string(i), group->transform(), layout.rowSize, {0.0f, y});
        dialog->ImageStarMission[i] =
            MenuWidgets::Picture("ImageStarMission[" + std::to_string(i) + "]", row->transform(),
                                 {100.0f, 100.0f}, {-520.0f, 0.0f}, "Sprites/UI/Star/off");
        dialog->TextMission[i] =
            MenuWidgets::Label("TextMission[" + std::to_string(i) + "]", row->transform(), {700.0f, 120.0f},
                               {-90.0f, 0.0f}, "", 40, MenuWidgets::Cream(), fw::Text::Alignment::MiddleLeft);
        fw::GameObject* line = CreateCentred("GoldLine", row->transform(), {300.0f, 100.0f}, {430.0f, 0.0f});
        MenuWidgets::Picture("ImageGold", line->transform(), {70.0f, 70.0f}, {-100.0f, 0.0f},
                             "Sprites/UI/Currency/gold");
        dialog->TextGoldMission[i] = MenuWidgets::Label(
            "TextGoldMission[" + std::to_string(i) + "]", line->transform(), {200.0f, 80.0f}, {40.0f, 0.0f},
            "+" + std::to_string(layout.missionGold[i]), 40, MenuWidgets::Gold());
        dialog->TextGoldMission[i]->SetBold(true);
    }
    dialog->ButtonFight = MenuWidgets::LabelButton("ButtonFight", group->transform(), layout.fightSize,
                                                   layout.fightPosition, "green", "FIGHT", 52);
    // "FIGHT" on the left, the energy it costs beside the bolt on the right.
    fw::UI::RectOf(dialog->ButtonFight->transform()->Find("Text")->gameObject())
        ->SetAnchoredPosition({layout.fightLabelShift, 0.0f});
    MenuWidgets::Picture("ImageEnergy", dialog->ButtonFight->transform(), {60.0f, 60.0f}, {160.0f, 0.0f},
                         "Sprites/UI/Currency/energy");
    MenuWidgets::Label("TextCost", dialog->ButtonFight->transform(), {60.0f, 60.0f}, {112.0f, 0.0f}, "3", 44)
        ->SetBold(true);
    dialog->ButtonExit = MenuWidgets::LabelButton("ButtonExit", group->transform(), {300.0f, 130.0f},
                                                  layout.exitPosition, "red", "BACK", 46);
    return dialog->gameObject();
}
}  // namespace

void DialogStartGameTemplate::Register() {
    fw::Templates::Register("Prefabs/DialogStartGame", BuildStartGame);
}

}  // namespace fletchwold
