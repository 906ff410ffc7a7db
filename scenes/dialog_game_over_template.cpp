/*
 * Builds the battle result dialog: two mirrored cards of figures, three mission cards under a
 * veil, and a row of buttons. The parts for victory and for defeat are both built, in the same
 * places, and stored in separate fields so that the dialog can show the right ones. BuildGameOver
 * makes the root, panel and cards and then passes the dialog to Missions and Buttons, which fill
 * in their own share of its fields. The texts start with placeholders, and the layout is read from
 * one tunables set on each build.
 */
#include "scenes/dialog_game_over_template.h"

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
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// The highlighted values on the light cards.
constexpr fw::Color kAmber = fw::Color::FromBytes(0xC8, 0x6A, 0x10);
/// The mission cards are dark, so the texts' highlighted numbers stand out.
constexpr fw::Color kMissionCard = fw::Color::FromBytes(0x4A, 0x3D, 0x66);

/// A heading ribbon with its word in dark ink (both ribbons are light), shown for a victory or a defeat.
fw::GameObject* Heading(const std::string& name, fw::Transform* panel, const Tunables& at,
                        const std::string& ribbon, const std::string& word) {
    // The ribbon fills the heading's whole box and the word is a sibling made after it, so it is
    // drawn on top. Both hang from the returned object, which shows or hides them together.
    const glm::vec2 headingSize = at.Vec2("headingSize");
    fw::GameObject* heading = CreateCentred(name, panel, headingSize, {0.0f, at.Number("headingY")});
    MenuWidgets::Picture("Ribbon", heading->transform(), headingSize, {0.0f, 0.0f}, ribbon, true);
    MenuWidgets::Label("Text", heading->transform(), at.Vec2("headingTextSize"),
                       at.Vec2("headingTextPosition"), word, at.Integer("headingFont"), MenuWidgets::Ink())
        ->SetBold(true);
    return heading;
}

/// One line of a card: a name on the left, a value (returned) on the right, an optional icon before it.
fw::Text* CardRow(fw::Transform* card, const Tunables& at, int row, const std::string& label,
                  const std::string& name, const std::string& icon = "") {
    // Heights are measured from the card's middle, so half its height leads to the top edge first.
    // With a card 400 high, a first row 60 below the top and a step of 80, row 3 lies at 200 - 60
    // - 240 = -100.
    const float y = 0.5f * at.Vec2("cardSize").y - at.Number("firstRowBelowTop") -
                    at.Number("rowStep") * static_cast<float>(row);
    const int font = at.Integer("rowFont");
    MenuWidgets::Label("Label" + std::to_string(row), card, at.Vec2("rowLabelSize"),
                       {at.Number("rowLabelX"), y}, label, font, MenuWidgets::Ink(),
                       fw::Text::Alignment::MiddleLeft);
    // A row without an icon keeps the same columns, so names and values stay aligned whether or
    // not a picture stands between them.
    if (!icon.empty())
        MenuWidgets::Picture("Icon" + std::to_string(row), card, at.Vec2("rowIconSize"),
                             {at.Number("rowIconX"), y}, icon);
    // The icon also chooses the colour: a value with one is a reward and turns amber, while a
    // plain statistic stays in ink. The value starts as "0" and is aligned right, so longer
    // numbers grow towards the name.
    fw::Text* value =
        MenuWidgets::Label(name, card, at.Vec2("rowValueSize"), {at.Number("rowValueX"), y}, "0", font,
                           icon.empty() ? MenuWidgets::Ink() : kAmber, fw::Text::Alignment::MiddleRight);
    value->SetBold(true);
    return value;
}

// Builds three mission cards side by side, then the veil over them. The star, text and gold fields
// are filled at the same index, so element i of each array belongs to card i.
void Missions(DialogGameOver& dialog, fw::Transform* panel, const Tunables& at) {
    fw::GameObject* block =
        CreateCentred("Missions", panel, at.Vec2("missionsSize"), {0.0f, at.Number("missionY")});
    for (int i = 0; i < 3; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        // Subtracting 1 puts the middle card at the block's centre: a step of 300 gives -300, 0
        // and 300.
        const float x = at.Number("missionStep") * static_cast<float>(i - 1);
        fw::GameObject* card =
            MenuWidgets::Panel("Mission" + std::to_string(i), block->transform(), at.Vec2("missionSize"),
                               {x, 0.0f}, "Sprites/UI/Panel/inset");
        // The tint goes on the card's own Image and not on its children, so the star, the text and
        // the gold keep their colours.
        card->GetComponent<fw::Image>()->SetColor(kMissionCard);
        // Each star starts unlit, with the same picture that is loaded as StarBlack.
        dialog.ImageStarMission[i] =
            MenuWidgets::Picture("ImageStarMission" + index, card->transform(), at.Vec2("missionStarSize"),
                                 at.Vec2("missionStarPosition"), "Sprites/UI/Star/off");
        // Two lines for a long one ("Completed level in 40 seconds"), clear of the star and the gold line.
        dialog.TextMission[i] =
            MenuWidgets::Label("TextMission" + index, card->transform(), at.Vec2("missionTextSize"),
                               at.Vec2("missionTextPosition"), "", at.Integer("missionTextFont"));
        // The icon and the amount share this parent, and their positions are relative to it, so
        // goldLinePosition moves the pair as one.
        fw::GameObject* line = CreateCentred("GoldLine", card->transform(), at.Vec2("goldLineSize"),
                                             at.Vec2("goldLinePosition"));
        MenuWidgets::Picture("ImageGold", line->transform(), at.Vec2("goldIconSize"),
                             at.Vec2("goldIconPosition"), "Sprites/UI/Currency/gold");
        // The gold each mission pays the first time it is completed.
        const int gold = DialogGameOver::MissionGold(i);
        // The amount comes from DialogGameOver, so it is not repeated in the tunables; a mission
        // worth 50 shows "+50".
        dialog.TextGoldMission[i] = MenuWidgets::Label(
            "TextGoldMission" + index, line->transform(), at.Vec2("goldSize"), at.Vec2("goldPosition"),
            "+" + std::to_string(gold), at.Integer("goldFont"), MenuWidgets::Gold());
        dialog.TextGoldMission[i]->SetBold(true);
    }
    // On a defeat the missions sit under a veil: nothing is judged.
    fw::GameObject* blur = CreateCentred("MisionBlur", block->transform(), at.Vec2("veilSize"));
    // An alpha of 0xB4, 180 of 255 or about 70 percent, darkens the cards but leaves them faintly
    // visible.
    dialog.MisionBlur =
        AddImage(blur, "Sprites/UI/Panel/inset", true, fw::Color::FromBytes(0x14, 0x0E, 0x1C, 0xB4));
    // The words hang from the veil's object, so hiding that object hides them as well.
    MenuWidgets::Label("Text", blur->transform(), at.Vec2("veilTextSize"), {0.0f, 0.0f}, at.Text("veilText"),
                       at.Integer("veilTextFont"), MenuWidgets::Cream());
}

// Lays out the bottom row at one shared height: the round buttons stand at equal distances left
// and right of the middle, and the wide ones between them. Sizes used more than once are read up
// front, so both wide buttons stay alike.
void Buttons(DialogGameOver& dialog, fw::Transform* panel, const Tunables& at) {
    const float y = at.Number("buttonsY");
    const float roundButton = at.Number("roundButtonSize");
    const float roundButtonX = at.Number("roundButtonX");
    const glm::vec2 wideButton = at.Vec2("wideButtonSize");
    const int wideFont = at.Integer("wideButtonFont");
    const glm::vec2 iconSize = at.Vec2("wideIconSize");
    const glm::vec2 captionSize = at.Vec2("wideCaptionSize");
    dialog.ButtonExit =
        MenuWidgets::IconButton("ButtonExit", panel, roundButton, {-roundButtonX, y}, "red", "home");
    dialog.ButtonArcher =
        MenuWidgets::IconButton("ButtonArcher", panel, roundButton, {roundButtonX, y}, "blue", "equipment");
    // The dot is a child of the archer button, so its position is relative to the button and it
    // goes wherever the button goes.
    dialog.ArcherWarning =
        MenuWidgets::Picture("ArcherWarning", dialog.ButtonArcher->transform(), at.Vec2("warningSize"),
                             at.Vec2("warningPosition"), "Sprites/UI/Badge/dot");
    // Replay (a defeat) and next (a victory) never show together: they share the main place.
    dialog.ButtonReplay =
        MenuWidgets::LabelButton("ButtonReplay", panel, wideButton, {0.0f, y}, "orange", "", wideFont);
    // The wide buttons are created with an empty text of their own; the icon and caption are added
    // as children, so each can be placed separately.
    MenuWidgets::Picture("Icon", dialog.ButtonReplay->transform(), iconSize, at.Vec2("replayIconPosition"),
                         "Sprites/UI/Icons/replay");
    MenuWidgets::Label("Text", dialog.ButtonReplay->transform(), captionSize,
                       at.Vec2("replayCaptionPosition"), at.Text("replayText"), at.Integer("replayFont"))
        ->SetBold(true);
    // Same size and place as the replay button, and made after it: if both were active, this one
    // would lie on top.
    dialog.ButtonNext =
        MenuWidgets::LabelButton("ButtonNext", panel, wideButton, {0.0f, y}, "green", "", wideFont);
    MenuWidgets::Label("Text", dialog.ButtonNext->transform(), captionSize, at.Vec2("nextCaptionPosition"),
                       at.Text("nextText"), at.Integer("nextFont"))
        ->SetBold(true);
    MenuWidgets::Picture("Icon", dialog.ButtonNext->transform(), iconSize, at.Vec2("nextIconPosition"),
                         "Sprites/UI/Icons/next");
}

fw::GameObject* BuildGameOver(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogGameOverTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    // CardRow reads the same cardSize to find the top edge, so the cards must be built with this
    // value for the rows to fit.
    const glm::vec2 cardSize = at.Vec2("cardSize");
    const float cardX = at.Number("cardX");
    const float cardY = at.Number("cardY");
    auto* dialog = CreateDialogRoot<DialogGameOver>("DialogGameOver", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        MenuWidgets::Panel("Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize), panelSize,
                           {0.0f, 0.0f}, "Sprites/UI/Frame/backdrop");
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    // The title is empty because the victory and defeat ribbons serve as the heading.
    MenuWidgets::Frame(*dialog, "");
    dialog->TextMapName =
        MenuWidgets::Label("TextMapName", panel, at.Vec2("mapNameSize"), {0.0f, at.Number("mapNameY")},
                           at.Text("mapName"), at.Integer("mapNameFont"), MenuWidgets::Gold());
    dialog->TextMapName->SetBold(true);
    // The balance is a child of the panel here, so it moves with Group. Its height counts from the
    // top edge: a panel 1000 high with balanceAboveTop at 50 puts it at 550.
    dialog->BalanceGroup =
        MenuWidgets::Balance(panel, {0.0f, 0.5f * panelSize.y + at.Number("balanceAboveTop")}, false);
    // Both star pictures are loaded while building, so the dialog has the lit and the unlit one at
    // hand when it sets the mission stars.
    dialog->StarNormal = fw::Resources::LoadSprite("Sprites/UI/Star/on");
    dialog->StarBlack = fw::Resources::LoadSprite("Sprites/UI/Star/off");

    // The two headings occupy the same spot and neither is hidden here; choosing between them is
    // left to the dialog.
    dialog->GOVictory =
        Heading("GOVictory", panel, at, "Sprites/UI/Panel/ribbon_gold", at.Text("victoryText"));
    dialog->GODefeat = Heading("GODefeat", panel, at, "Sprites/UI/Panel/ribbon_grey", at.Text("defeatText"));

    // The two cards use the same distance with opposite signs and the same height, which keeps
    // them symmetrical about the panel's middle.
    fw::Transform* stats =
        MenuWidgets::Panel("Statistics", panel, cardSize, {-cardX, cardY}, "Sprites/UI/Panel/inset")
            ->transform();
    dialog->TextEnemiesKill = CardRow(stats, at, 0, at.Text("killsCaption"), "TextEnemiesKill");
    dialog->TextHeadShots = CardRow(stats, at, 1, at.Text("headShotsCaption"), "TextHeadShots");
    dialog->TextArrowFired = CardRow(stats, at, 2, at.Text("arrowsCaption"), "TextArrowFired");
    dialog->TextTime = CardRow(stats, at, 3, at.Text("timeCaption"), "TextTime");

    fw::Transform* rewards =
        MenuWidgets::Panel("Rewards", panel, cardSize, {cardX, cardY}, "Sprites/UI/Panel/inset")->transform();
    dialog->TextEnemisKillBonus = CardRow(rewards, at, 0, at.Text("killBonusCaption"), "TextEnemisKillBonus",
                                          "Sprites/UI/Currency/gold");
    dialog->TextHeadShotBonus = CardRow(rewards, at, 1, at.Text("headShotBonusCaption"), "TextHeadShotBonus",
                                        "Sprites/UI/Currency/gem");
    // Row 2 is skipped on purpose of layout: the gap sets the total apart from the two bonuses and
    // lines it up with the time in row 3 of the other card.
    dialog->TextCoinBonus =
        CardRow(rewards, at, 3, at.Text("totalGoldCaption"), "TextCoinBonus", "Sprites/UI/Currency/gold");
    // CardRow gives the name and the value the same font size, so the total's value alone is
    // resized afterwards.
    dialog->TextCoinBonus->SetFontSize(at.Integer("totalGoldFont"));

    // Both helpers write straight into the dialog's fields and need the panel to exist. As
    // siblings made later, the missions and buttons are drawn over the cards where they overlap.
    Missions(*dialog, panel, at);
    Buttons(*dialog, panel, at);
    return dialog->gameObject();
}
}  // namespace

// Only the builder is handed over, so each dialog built from the path gets its own widgets and
// reads the tunables at that moment.
void DialogGameOverTemplate::Register() { fw::Templates::Register(kTemplate, BuildGameOver); }

}  // namespace fletchwold
