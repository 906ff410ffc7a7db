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
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// The main menu's layout in canvas units: the canvas is 1280 tall and, from 5:4 to 21:9, 1600 to 2987
/// wide; the bars and the right column hold to the edges.
struct MainLayout {
    float topHeight = 170.0f;
    float bottomHeight = 210.0f;
    glm::vec2 rightSize{290.0f, 720.0f};
    /// The game's name on a ribbon over the emblem, right of the hero and clear of the right column on
    /// a 5:4 screen (a canvas 1600 wide).
    glm::vec2 titleSize{660.0f, 140.0f};
    glm::vec2 titlePosition{170.0f, 430.0f};
    int titleFontSize = 76;
    glm::vec2 emblemSize{340.0f, 250.0f};
    glm::vec2 emblemPosition{170.0f, 220.0f};
    glm::vec2 archerFeet{-420.0f, -330.0f};
    float archerScale = 3.4f;
    /// The wings grow from the hero's back: their roots (the knob at the foot of the picture, a little
    /// inside its edge) meet behind the shoulders.
    glm::vec2 wingSize{300.0f, 440.0f};
    glm::vec2 wingRoot{-515.0f, -20.0f};
    glm::vec2 rootInWing{87.0f, -179.0f};
    glm::vec2 smallButton{220.0f, 150.0f};
    float plateStep = 240.0f;
    float platesX = 180.0f;
    glm::vec2 bigButton{460.0f, 150.0f};
    float campaignX = -300.0f;
    glm::vec2 twoPlayersSize{300.0f, 100.0f};
    float twoPlayersY = 150.0f;
    float sideButton = 170.0f;
    float badgeSize = 48.0f;
};

/// The least size of the menu's captions: still readable on a landscape phone.
constexpr int kCaptionFont = 40;

/// A bottom-bar button: a coloured plate with a glyph and a caption.
fw::Button* PlateButton(const std::string& name, fw::Transform* parent, const MainLayout& layout, float x,
                        const std::string& colour, const std::string& glyph, const std::string& caption) {
    fw::Button* button =
        MenuWidgets::LabelButton(name, parent, layout.smallButton, {x, 0.0f}, colour, "", kCaptionFont);
    MenuWidgets::Picture("Icon", button->transform(), {80.0f, 80.0f}, {0.0f, 28.0f},
                         "Sprites/UI/Icons/" + glyph);
    MenuWidgets::Label("Caption", button->transform(), {210.0f, 54.0f}, {0.0f, -42.0f}, caption, kCaptionFont)
        ->SetBold(true);
    return button;
}

/// The caption under a round button of the right column, on a dark pill so it reads over the sky; a
/// caption of two lines hangs lower.
void SideCaption(fw::Button* button, const std::string& caption, const fw::Color& colour, int lines) {
    const float height = 10.0f + 52.0f * static_cast<float>(lines);
    MenuWidgets::PillLabel("Caption", "Text", button->transform(), {290.0f, height},
                           {0.0f, -88.0f - 0.5f * height}, caption, kCaptionFont, colour);
}

fw::Image* Badge(const std::string& name, fw::Button* button, float size) {
    const glm::vec2 corner = 0.5f * fw::UI::RectOf(button->gameObject())->sizeDelta() - glm::vec2(18.0f);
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
    const MainLayout layout;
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
    MenuWidgets::Picture("TitleRibbon", group, layout.titleSize, layout.titlePosition,
                         "Sprites/UI/Panel/ribbon_gold", true);
    MenuWidgets::Label("TextGameTitle", group, layout.titleSize, layout.titlePosition + glm::vec2(0.0f, 8.0f),
                       "FLETCHWOLD", layout.titleFontSize, MenuWidgets::Ink())
        ->SetBold(true);
    MenuWidgets::Picture("ImageEmblem", group, layout.emblemSize, layout.emblemPosition,
                         "Sprites/UI/Menu/emblem");
    const glm::vec2 rootInWing{layout.rootInWing.x, layout.rootInWing.y};
    menu->ImageWing1 = MenuWidgets::Picture("ImageWing1", group, layout.wingSize,
                                            layout.wingRoot - rootInWing, "Sprites/UI/Menu/wing");
    menu->ImageWing2 = MenuWidgets::Picture("ImageWing2", group, layout.wingSize,
                                            layout.wingRoot + glm::vec2(rootInWing.x, -rootInWing.y),
                                            "Sprites/UI/Menu/wing");
    menu->ImageWing2->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    menu->PlayerUI = PlayerUIFigure::Build(group, layout.archerFeet, layout.archerScale);
    menu->PlayerUI->SetUpOutFit();

    // Top bar: settings on the left, the currencies on the right.
    fw::RectTransform* top = Bar("TopT", group, layout.topHeight, true);
    menu->TopT = top;
    menu->BalanceGroup = MenuWidgets::CornerBalance(top, true);
    fw::GameObject* settingsAnchor = fw::UI::CreateObject("SettingsAnchor", top);
    fw::UI::RectOf(settingsAnchor)->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    fw::UI::RectOf(settingsAnchor)->SetAnchoredPosition({110.0f, -85.0f});
    menu->ButtonSetting = MenuWidgets::IconButton("ButtonSetting", settingsAnchor->transform(), 120.0f,
                                                  {0.0f, 0.0f}, "blue", "settings");

    // Bottom bar: the progression buttons on the left, the campaign on the right with the two-player game
    // above it, so the row fits a 5:4 screen.
    fw::RectTransform* bottom = Bar("BotT", group, layout.bottomHeight, false);
    menu->BotT = bottom;
    fw::GameObject* left = fw::UI::CreateObject("Buttons", bottom);
    fw::UI::RectOf(left)->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    fw::UI::RectOf(left)->SetAnchoredPosition({layout.platesX, 0.0f});
    const float step = layout.plateStep;
    menu->ButtonArmor =
        PlateButton("ButtonArmor", left->transform(), layout, 0.0f, "blue", "equipment", "HERO");
    menu->ImageWarningArcher = Badge("ImageWarningArcher", menu->ButtonArmor.Get(), layout.badgeSize);
    menu->ButtonTower = PlateButton("ButtonTower", left->transform(), layout, step, "blue", "tower", "TOWER");
    menu->ButtonCraft =
        PlateButton("ButtonCraft", left->transform(), layout, 2.0f * step, "purple", "craft", "CRAFT");
    menu->ButtonShop =
        PlateButton("ButtonShop", left->transform(), layout, 3.0f * step, "orange", "shop", "SHOP");
    menu->ImageWarningShop = Badge("ImageWarningShop", menu->ButtonShop.Get(), layout.badgeSize);

    fw::GameObject* right = fw::UI::CreateObject("Play", bottom);
    fw::UI::RectOf(right)->SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    fw::UI::RectOf(right)->SetAnchoredPosition({layout.campaignX, 10.0f});
    menu->ButtonCamPaign = MenuWidgets::LabelButton("ButtonCamPaign", right->transform(), layout.bigButton,
                                                    {0.0f, 0.0f}, "green", "CAMPAIGN", 52);
    auto* pulse = menu->ButtonCamPaign->gameObject()->AddComponent<YoyoScaleObject>();
    pulse->ScaleTo = 1.05f;
    pulse->TimeScale = 0.8f;
    menu->Button2Players =
        MenuWidgets::LabelButton("Button2Players", right->transform(), layout.twoPlayersSize,
                                 {0.0f, layout.twoPlayersY}, "grey", "2 PLAYERS", kCaptionFont);

    // Right column: the offer and the equipment again.
    fw::GameObject* column = CreateCentred("RightT", group, layout.rightSize, {0.0f, 40.0f});
    menu->RightT = fw::UI::RectOf(column);
    menu->ButtonOffer = MenuWidgets::IconButton("ButtonOffer", column->transform(), layout.sideButton,
                                                {0.0f, 200.0f}, "gold", "plus");
    SideCaption(menu->ButtonOffer.Get(), "SUPER\nOFFER", MenuWidgets::Gold(), 2);
    auto* highlight = menu->ButtonOffer->gameObject()->AddComponent<HighLightButton>();
    highlight->ImageIcon = menu->ButtonOffer->gameObject()->GetComponent<fw::Image>();
    menu->ButtonArmor2 = MenuWidgets::IconButton("ButtonArmor2", column->transform(), layout.sideButton,
                                                 {0.0f, -120.0f}, "green", "equipment");
    SideCaption(menu->ButtonArmor2.Get(), "EQUIPMENT", MenuWidgets::Cream(), 1);
}
}  // namespace

void RegisterMainScene() { fw::SceneLoader::Register("Main", BuildMainScene); }

}  // namespace fletchwold
