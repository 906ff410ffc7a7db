#include "scenes/dialog_game_over_template.h"

#include <array>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/dialog_game_over.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
struct GameOverLayout {
    glm::vec2 panelSize{1680.0f, 1040.0f};
    glm::vec2 headingSize{760.0f, 160.0f};
    float headingY = 455.0f;
    float mapNameY = 345.0f;
    glm::vec2 cardSize{730.0f, 270.0f};
    float cardY = 175.0f;
    float cardX = 385.0f;
    float rowStep = 56.0f;
    glm::vec2 missionSize{500.0f, 240.0f};
    float missionY = -130.0f;
    float missionStep = 525.0f;
    /// The gold each mission pays the first time it is completed, shown on its line.
    std::array<int, 3> missionGold{DialogGameOver::FirstMissionGold,
                                   DialogGameOver::FirstMissionGold + DialogGameOver::MissionGoldStep,
                                   DialogGameOver::FirstMissionGold + 2 * DialogGameOver::MissionGoldStep};
    float buttonsY = -385.0f;
    /// Texts on the light cards.
    fw::Color ink = MenuWidgets::Ink();
    fw::Color amber = fw::Color::FromBytes(0xC8, 0x6A, 0x10);
    /// The mission cards are dark, so the texts' highlighted numbers stand out.
    fw::Color missionCard = fw::Color::FromBytes(0x4A, 0x3D, 0x66);
    glm::vec2 wideButton{380.0f, 130.0f};
    float roundButton = 130.0f;
};

/// A heading ribbon with its word in dark ink (both ribbons are light), shown for a victory or a defeat.
fw::GameObject* Heading(const std::string& name, fw::Transform* panel, const GameOverLayout& layout,
                        const std::string& ribbon, const std::string& word) {
    fw::GameObject* heading = CreateCentred(name, panel, layout.headingSize, {0.0f, layout.headingY});
    MenuWidgets::Picture("Ribbon", heading->transform(), layout.headingSize, {0.0f, 0.0f}, ribbon, true);
    MenuWidgets::Label("Text", heading->transform(), {680.0f, 110.0f}, {0.0f, 8.0f}, word, 72,
                       MenuWidgets::Ink())
        ->SetBold(true);
    return heading;
}

/// One line of a card: a name on the left, a value (returned) on the right, an optional icon before it.
fw::Text* CardRow(fw::Transform* card, const GameOverLayout& layout, int row, const std::string& label,
                  const std::string& name, const std::string& icon = "") {
    const float y = 0.5f * layout.cardSize.y - 50.0f - layout.rowStep * static_cast<float>(row);
    MenuWidgets::Label("Label" + std::to_string(row), card, {440.0f, 60.0f}, {-120.0f, y}, label, 40,
                       layout.ink, fw::Text::Alignment::MiddleLeft);
    if (!icon.empty())
        MenuWidgets::Picture("Icon" + std::to_string(row), card, {54.0f, 54.0f}, {105.0f, y}, icon);
    fw::Text* value =
        MenuWidgets::Label(name, card, {200.0f, 60.0f}, {250.0f, y}, "0", 40,
                           icon.empty() ? layout.ink : layout.amber, fw::Text::Alignment::MiddleRight);
    value->SetBold(true);
    return value;
}

void Missions(DialogGameOver& dialog, fw::Transform* panel, const GameOverLayout& layout) {
    fw::GameObject* block = CreateCentred("Missions", panel, {1620.0f, 270.0f}, {0.0f, layout.missionY});
    for (int i = 0; i < 3; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        const float x = layout.missionStep * static_cast<float>(i - 1);
        fw::GameObject* card = MenuWidgets::Panel("Mission" + std::to_string(i), block->transform(),
                                                  layout.missionSize, {x, 0.0f}, "Sprites/UI/Panel/inset");
        card->GetComponent<fw::Image>()->SetColor(layout.missionCard);
        dialog.ImageStarMission[i] =
            MenuWidgets::Picture("ImageStarMission" + index, card->transform(), {84.0f, 84.0f}, {0.0f, 76.0f},
                                 "Sprites/UI/Star/off");
        // Two lines for a long one ("Completed level in 40 seconds"), clear of the star and the gold line.
        dialog.TextMission[i] = MenuWidgets::Label("TextMission" + index, card->transform(), {470.0f, 104.0f},
                                                   {0.0f, -16.0f}, "", 40);
        fw::GameObject* line = CreateCentred("GoldLine", card->transform(), {260.0f, 52.0f}, {0.0f, -93.0f});
        MenuWidgets::Picture("ImageGold", line->transform(), {52.0f, 52.0f}, {-70.0f, 0.0f},
                             "Sprites/UI/Currency/gold");
        dialog.TextGoldMission[i] =
            MenuWidgets::Label("TextGoldMission" + index, line->transform(), {180.0f, 52.0f}, {40.0f, 0.0f},
                               "+" + std::to_string(layout.missionGold[i]), 40, MenuWidgets::Gold());
        dialog.TextGoldMission[i]->SetBold(true);
    }
    // On a defeat the missions sit under a veil: nothing is judged.
    fw::GameObject* blur = CreateCentred("MisionBlur", block->transform(), {1600.0f, 262.0f});
    dialog.MisionBlur =
        AddImage(blur, "Sprites/UI/Panel/inset", true, fw::Color::FromBytes(0x14, 0x0E, 0x1C, 0xB4));
    MenuWidgets::Label("Text", blur->transform(), {1400.0f, 80.0f}, {0.0f, 0.0f},
                       "Win the stage to complete missions", 40, MenuWidgets::Cream());
}

void Buttons(DialogGameOver& dialog, fw::Transform* panel, const GameOverLayout& layout) {
    const float y = layout.buttonsY;
    dialog.ButtonExit =
        MenuWidgets::IconButton("ButtonExit", panel, layout.roundButton, {-420.0f, y}, "red", "home");
    dialog.ButtonArcher =
        MenuWidgets::IconButton("ButtonArcher", panel, layout.roundButton, {420.0f, y}, "blue", "equipment");
    dialog.ArcherWarning = MenuWidgets::Picture("ArcherWarning", dialog.ButtonArcher->transform(),
                                                {44.0f, 44.0f}, {46.0f, 46.0f}, "Sprites/UI/Badge/dot");
    // Replay (a defeat) and next (a victory) never show together: they share the main place.
    dialog.ButtonReplay =
        MenuWidgets::LabelButton("ButtonReplay", panel, layout.wideButton, {0.0f, y}, "orange", "", 46);
    MenuWidgets::Picture("Icon", dialog.ButtonReplay->transform(), {72.0f, 72.0f}, {-120.0f, 2.0f},
                         "Sprites/UI/Icons/replay");
    MenuWidgets::Label("Text", dialog.ButtonReplay->transform(), {240.0f, 90.0f}, {40.0f, 0.0f}, "REPLAY", 46)
        ->SetBold(true);
    dialog.ButtonNext =
        MenuWidgets::LabelButton("ButtonNext", panel, layout.wideButton, {0.0f, y}, "green", "", 46);
    MenuWidgets::Label("Text", dialog.ButtonNext->transform(), {240.0f, 90.0f}, {-30.0f, 0.0f}, "NEXT", 50)
        ->SetBold(true);
    MenuWidgets::Picture("Icon", dialog.ButtonNext->transform(), {72.0f, 72.0f}, {120.0f, 2.0f},
                         "Sprites/UI/Icons/next");
}

fw::GameObject* BuildGameOver(fw::Transform* parent) {
    const GameOverLayout layout;
    auto* dialog = CreateDialogRoot<DialogGameOver>("DialogGameOver", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                           layout.panelSize, {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    MenuWidgets::Frame(*dialog, "");
    dialog->TextMapName = MenuWidgets::Label("TextMapName", panel, {900.0f, 70.0f}, {0.0f, layout.mapNameY},
                                             "MAP 1 - 1", 46, MenuWidgets::Gold());
    dialog->TextMapName->SetBold(true);
    dialog->BalanceGroup = MenuWidgets::Balance(panel, {0.0f, 0.5f * layout.panelSize.y + 70.0f}, false);
    dialog->StarNormal = fw::Resources::LoadSprite("Sprites/UI/Star/on");
    dialog->StarBlack = fw::Resources::LoadSprite("Sprites/UI/Star/off");

    dialog->GOVictory = Heading("GOVictory", panel, layout, "Sprites/UI/Panel/ribbon_gold", "VICTORY");
    dialog->GODefeat = Heading("GODefeat", panel, layout, "Sprites/UI/Panel/ribbon_grey", "DEFEAT");

    fw::Transform* stats = MenuWidgets::Panel("Statistics", panel, layout.cardSize,
                                              {-layout.cardX, layout.cardY}, "Sprites/UI/Panel/inset")
                               ->transform();
    dialog->TextEnemiesKill = CardRow(stats, layout, 0, "Enemies killed", "TextEnemiesKill");
    dialog->TextHeadShots = CardRow(stats, layout, 1, "Head shots", "TextHeadShots");
    dialog->TextArrowFired = CardRow(stats, layout, 2, "Arrows fired", "TextArrowFired");
    dialog->TextTime = CardRow(stats, layout, 3, "Battle time", "TextTime");

    fw::Transform* rewards = MenuWidgets::Panel("Rewards", panel, layout.cardSize,
                                                {layout.cardX, layout.cardY}, "Sprites/UI/Panel/inset")
                                 ->transform();
    dialog->TextEnemisKillBonus =
        CardRow(rewards, layout, 0, "Kill bonus", "TextEnemisKillBonus", "Sprites/UI/Currency/gold");
    dialog->TextHeadShotBonus =
        CardRow(rewards, layout, 1, "Head shot bonus", "TextHeadShotBonus", "Sprites/UI/Currency/gem");
    dialog->TextCoinBonus =
        CardRow(rewards, layout, 3, "Total gold", "TextCoinBonus", "Sprites/UI/Currency/gold");
    dialog->TextCoinBonus->SetFontSize(52);

    Missions(*dialog, panel, layout);
    Buttons(*dialog, panel, layout);
    return dialog->gameObject();
}
}  // namespace

void DialogGameOverTemplate::Register() { fw::Templates::Register("Prefabs/DialogGameOver", BuildGameOver); }

}  // namespace fletchwold
