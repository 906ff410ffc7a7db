#include "scenes/main_scene.h"

#include "battle/player_ui.h"
#include "engine/app/scene_loader.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/main_controller.h"
#include "presentation/high_light_button.h"
#include "presentation/yoyo_scale_object.h"
#include "scenes/menu_widgets.h"
#include "scenes/player_ui_figure.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// The main menu's numbers in canvas units (assets/Tunables/main_scene.json): the canvas is 1280 tall
/// and, from 5:4 to 21:9, 1600 to 2987 wide; the bars and the right column hold to the edges.
const Tunables& At() { return Tunables::Of(kMainSceneTunables); }

/// A bottom-bar button: a coloured plate with a glyph and a caption.
fw::Button* PlateButton(const std::string& name, fw::Transform* parent, float x, const std::string& colour,
                        const std::string& glyph, const std::string& caption) {
    const Tunables& at = At();
    const int font = at.Integer("captionFont");
    fw::Button* button =
        MenuWidgets::LabelButton(name, parent, at.Vec2("plateSize"), {x, 0.0f}, colour, "", font);
    MenuWidgets::Picture("Icon", button->transform(), at.Vec2("plateIconSize"), at.Vec2("plateIconPosition"),
                         "Sprites/UI/Icons/" + glyph);
    MenuWidgets::Label("Caption", button->transform(), at.Vec2("plateCaptionSize"),
                       at.Vec2("plateCaptionPosition"), caption, font)
        ->SetBold(true);
    return button;
}

/// The caption under a round button of the right column, on a dark pill so it reads over the sky; a
/// caption of two lines hangs lower.
void SideCaption(fw::Button* button, const std::string& caption, const fw::Color& colour, int lines) {
    const Tunables& at = At();
    const float height =
        at.Number("sideCaptionPadding") + at.Number("sideCaptionLine") * static_cast<float>(lines);
    MenuWidgets::PillLabel("Caption", "Text", button->transform(), {at.Number("sideCaptionWidth"), height},
                           {0.0f, -at.Number("sideCaptionBelow") - 0.5f * height}, caption,
                           at.Integer("captionFont"), colour);
}

fw::Image* Badge(const std::string& name, fw::Button* button, float size) {
    const glm::vec2 corner =
        0.5f * fw::UI::RectOf(button->gameObject())->sizeDelta() - glm::vec2(At().Number("badgeInset"));
    fw::Image* badge =
        MenuWidgets::Picture(name, button->transform(), glm::vec2(size), corner, "Sprites/UI/Badge/dot");
    badge->gameObject()->SetActive(false);
    return badge;
}

fw::RectTransform* Bar(const std::string& name, fw::Transform* parent, float height, bool top) {
    fw::GameObject* bar = fw::UI::CreateObject(name, parent);
    fw::RectTransform* rect = fw::UI::RectOf(bar);
    rect->SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
    rect->SetPivot({0.5f, top ? 1.0f : 0.0f});
    rect->SetSizeDelta({0.0f, height});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

void BuildMainScene(fw::Scene&) {
    const Tunables& at = At();
    const glm::vec2 titleSize = at.Vec2("titleSize");
    const glm::vec2 titlePosition = at.Vec2("titlePosition");
    const float badgeSize = at.Number("badgeSize");
    const float sideButton = at.Number("sideButton");
    fw::GameObject* canvas = fw::UI::CreateObject("UIMain");
    canvas->AddComponent<fw::Canvas>();
    canvas->AddComponent<fw::CanvasScaler>();
    AddImage(CreateStretched("Background", canvas->transform()), "Sprites/Battle/Map0/sky", false);

    fw::GameObject* groupObject = CreateStretched("GroupT", canvas->transform());
    auto* menu = fw::GameObject::Create("MainController")->AddComponent<MainController>();
    menu->GroupT = fw::UI::RectOf(groupObject);
    fw::Transform* group = groupObject->transform();

    // The stage: the hero stands on the meadow of the sky picture, wings at the back; the title and the
    // emblem beside.
    // The game's name on a ribbon over the emblem, right of the hero and clear of the right column on a
    // 5:4 screen (a canvas 1600 wide).
    MenuWidgets::Picture("TitleRibbon", group, titleSize, titlePosition, "Sprites/UI/Panel/ribbon_gold",
                         true);
    MenuWidgets::Label("TextGameTitle", group, titleSize,
                       titlePosition + glm::vec2(0.0f, at.Number("titleRaise")), at.Text("title"),
                       at.Integer("titleFont"), MenuWidgets::Ink())
        ->SetBold(true);
    MenuWidgets::Picture("ImageEmblem", group, at.Vec2("emblemSize"), at.Vec2("emblemPosition"),
                         "Sprites/UI/Menu/emblem");
    // The wings grow from the hero's back: their roots (the knob at the foot of the picture, a little
    // inside its edge) meet behind the shoulders.
    const glm::vec2 wingSize = at.Vec2("wingSize");
    const glm::vec2 wingRoot = at.Vec2("wingRoot");
    const glm::vec2 rootInWing = at.Vec2("rootInWing");
    menu->ImageWing1 =
        MenuWidgets::Picture("ImageWing1", group, wingSize, wingRoot - rootInWing, "Sprites/UI/Menu/wing");
    menu->ImageWing2 =
        MenuWidgets::Picture("ImageWing2", group, wingSize, wingRoot + glm::vec2(rootInWing.x, -rootInWing.y),
                             "Sprites/UI/Menu/wing");
    menu->ImageWing2->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    menu->PlayerUI = PlayerUIFigure::Build(group, at.Vec2("archerFeet"), at.Number("archerScale"));
    menu->PlayerUI->SetUpOutFit();

    // Top bar: settings on the left, the currencies on the right.
    fw::RectTransform* top = Bar("TopT", group, at.Number("topHeight"), true);
    menu->TopT = top;
    menu->BalanceGroup = MenuWidgets::CornerBalance(top, true);
    fw::GameObject* settingsAnchor = fw::UI::CreateObject("SettingsAnchor", top);
    fw::UI::RectOf(settingsAnchor)->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    fw::UI::RectOf(settingsAnchor)->SetAnchoredPosition(at.Vec2("settingsPosition"));
    menu->ButtonSetting =
        MenuWidgets::IconButton("ButtonSetting", settingsAnchor->transform(), at.Number("settingsSize"),
                                {0.0f, 0.0f}, "blue", "settings");

    // Bottom bar: the progression buttons on the left, the campaign on the right with the two-player game
    // above it, so the row fits a 5:4 screen.
    fw::RectTransform* bottom = Bar("BotT", group, at.Number("bottomHeight"), false);
    menu->BotT = bottom;
    fw::GameObject* left = fw::UI::CreateObject("Buttons", bottom);
    fw::UI::RectOf(left)->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    fw::UI::RectOf(left)->SetAnchoredPosition({at.Number("platesX"), 0.0f});
    const float step = at.Number("plateStep");
    menu->ButtonArmor =
        PlateButton("ButtonArmor", left->transform(), 0.0f, "blue", "equipment", at.Text("heroCaption"));
    menu->ImageWarningArcher = Badge("ImageWarningArcher", menu->ButtonArmor.Get(), badgeSize);
    menu->ButtonTower =
        PlateButton("ButtonTower", left->transform(), step, "blue", "tower", at.Text("towerCaption"));
    menu->ButtonCraft = PlateButton("ButtonCraft", left->transform(), 2.0f * step, "purple", "craft",
                                    at.Text("craftCaption"));
    menu->ButtonShop =
        PlateButton("ButtonShop", left->transform(), 3.0f * step, "orange", "shop", at.Text("shopCaption"));
    menu->ImageWarningShop = Badge("ImageWarningShop", menu->ButtonShop.Get(), badgeSize);

    fw::GameObject* right = fw::UI::CreateObject("Play", bottom);
    fw::UI::RectOf(right)->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    fw::UI::RectOf(right)->SetAnchoredPosition(at.Vec2("campaignPosition"));
    menu->ButtonCamPaign =
        MenuWidgets::LabelButton("ButtonCamPaign", right->transform(), at.Vec2("campaignSize"), {0.0f, 0.0f},
                                 "green", at.Text("campaignText"), at.Integer("campaignFont"));
    auto* pulse = menu->ButtonCamPaign->gameObject()->AddComponent<YoyoScaleObject>();
    pulse->ScaleTo = at.Number("campaignPulseScale");
    pulse->TimeScale = at.Number("campaignPulseTimeScale");
    menu->Button2Players = MenuWidgets::LabelButton(
        "Button2Players", right->transform(), at.Vec2("twoPlayersSize"), {0.0f, at.Number("twoPlayersY")},
        "grey", at.Text("twoPlayersText"), at.Integer("captionFont"));

    // Right column: the offer and the equipment again.
    fw::GameObject* column = CreateCentred("RightT", group, at.Vec2("rightSize"), at.Vec2("rightPosition"));
    menu->RightT = fw::UI::RectOf(column);
    // Held to the right edge, so that it stays there when the window is resized with the menu open.
    menu->RightT->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    menu->ButtonOffer = MenuWidgets::IconButton("ButtonOffer", column->transform(), sideButton,
                                                at.Vec2("offerPosition"), "gold", "plus");
    SideCaption(menu->ButtonOffer.Get(), at.Text("offerCaption"), MenuWidgets::Gold(), 2);
    auto* highlight = menu->ButtonOffer->gameObject()->AddComponent<HighLightButton>();
    highlight->ImageIcon = menu->ButtonOffer->gameObject()->GetComponent<fw::Image>();
    menu->ButtonArmor2 = MenuWidgets::IconButton("ButtonArmor2", column->transform(), sideButton,
                                                 at.Vec2("equipmentPosition"), "green", "equipment");
    SideCaption(menu->ButtonArmor2.Get(), at.Text("equipmentCaption"), MenuWidgets::Cream(), 1);
}
}  // namespace

void RegisterMainScene() { fw::SceneLoader::Register("Main", BuildMainScene); }

}  // namespace fletchwold
