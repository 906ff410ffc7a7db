#include "scenes/play_hud.h"

#include <string>

#include "battle/play_controller.h"
#include "battle/skill_item.h"
#include "battle/ui_play.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
constexpr int kCanvasOrder = 10;
// The top bar stays thin: the highest row of enemies stands just below it.
constexpr float kTopHeight = 112.0f;
constexpr float kBottomHeight = 180.0f;
const fw::Color kBand = fw::Color{0.06f, 0.08f, 0.14f, 0.6f};
const fw::Color kTitle = fw::Color::FromBytes(0xFF, 0xD5, 0x6E);
const fw::Color kManaText = fw::Color::FromBytes(0x9F, 0xD8, 0xFF);
const fw::Color kCover = fw::Color{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec2 kLeft{0.0f, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1.0f, 0.5f};
/// The least size of the bar's texts: still readable on a landscape phone.
constexpr int kSmallFont = 40;
/// The height of a meter, tall enough for its number.
constexpr float kMeterHeight = 48.0f;

fw::GameObject* Place(const std::string& name, fw::Transform* parent, const glm::vec2& anchor,
                      const glm::vec2& size, const glm::vec2& position) {
    fw::GameObject* object = fw::UI::CreateObject(name, parent);
    fw::RectTransform* rect = fw::UI::RectOf(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

/// A bar along the top or bottom edge, as wide as the screen, over a translucent band.
fw::RectTransform* Edge(const std::string& name, fw::Transform* parent, bool top, float height) {
    fw::GameObject* bar = fw::UI::CreateObject(name, parent);
    fw::RectTransform* rect = fw::UI::RectOf(bar);
    const float y = top ? 1.0f : 0.0f;
    rect->SetAnchors({0.0f, y}, {1.0f, y});
    rect->SetPivot({0.5f, y});
    rect->SetSizeDelta({0.0f, height});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    bar->AddComponent<fw::Image>()->SetColor(kBand);
    return rect;
}

fw::Text* Label(const std::string& name, fw::Transform* parent, const std::string& text, int fontSize,
                const fw::Color& color, const glm::vec2& anchor, const glm::vec2& size,
                const glm::vec2& position,
                fw::Text::Alignment alignment = fw::Text::Alignment::MiddleCenter) {
    fw::Text* label = AddText(Place(name, parent, anchor, size, position), text, fontSize, color, alignment);
    label->SetBold(true);
    return label;
}

/// A read-only slider: a sliced back and a fill stretched to its value, with a number on top.
fw::Slider* Meter(const std::string& name, fw::Transform* parent, const char* fill, const glm::vec2& anchor,
                  const glm::vec2& size, const glm::vec2& position, fw::Ref<fw::Text>* number = nullptr,
                  const char* numberName = "") {
    fw::GameObject* object = Place(name, parent, anchor, size, position);
    AddImage(object, "Sprites/UI/Slider/back", true);
    fw::GameObject* fillObject = CreateStretched("Fill", object->transform());
    AddImage(fillObject, fill, true)->SetRaycastTarget(false);
    auto* slider = object->AddComponent<fw::Slider>();
    slider->SetFillRect(fw::UI::RectOf(fillObject));
    slider->SetInteractable(false);
    slider->SetValue(1.0f);
    if (number) {
        *number =
            Label(numberName, object->transform(), "", kSmallFont, fw::Color::White(), kCentre, size, {0, 0});
    }
    return slider;
}

/// A dark pill holding a number, drawn inside its parent so no edge cuts it.
fw::Text* Badge(const std::string& name, fw::Transform* parent, const glm::vec2& anchor,
                const glm::vec2& size, const glm::vec2& position, int fontSize, const fw::Color& color) {
    fw::GameObject* pill = Place(name + "Back", parent, anchor, size, position);
    AddImage(pill, "Sprites/UI/Slider/back", true)->SetRaycastTarget(false);
    return Label(name, pill->transform(), "", fontSize, color, kCentre, size, {0, 0});
}

SkillItem* SkillButton(int index, const SkillButtonDef& def, fw::Transform* parent, const glm::vec2& position,
                       PlayController* match) {
    fw::GameObject* object =
        Place("SkillItems[" + std::to_string(index) + "]", parent, kCentre, {124.0f, 164.0f}, position);
    fw::Image* frame = AddImage(object, "Sprites/UI/Panel/inset", true);
    AddImage(Place("Icon", object->transform(), kCentre, {84.0f, 84.0f}, {0, 28}), def.icon, false)
        ->SetRaycastTarget(false);
    fw::GameObject* cover = Place("ImageProgress", object->transform(), kCentre, {84.0f, 84.0f}, {0, 28});
    fw::Image* coverImage = AddImage(cover, "Sprites/UI/Skill/cooldown", false, kCover);
    coverImage->SetRaycastTarget(false);
    cover->SetActive(false);
    // The price sits on its own pill inside the frame's lower edge.
    fw::Text* price =
        Badge("TextPrice", object->transform(), {0.5f, 0.0f}, {96, 54}, {0, 34}, kSmallFont, kManaText);
    auto* button = object->AddComponent<fw::Button>();
    button->SetTargetGraphic(frame);
    auto* item = object->AddComponent<SkillItem>();
    item->Id = def.id;
    item->Price = def.price;
    item->Button = button;
    item->TextPrice = price;
    item->ImageProgress = coverImage;
    item->PlayController = match;
    return item;
}

void BuildTopBar(UIPlay& ui, fw::RectTransform& top) {
    fw::Transform* bar = &top;
    AddImage(Place("AvatarFrame", bar, kLeft, {96, 96}, {80, 0}), "Sprites/UI/Panel/inset", true);
    fw::Image* avatar =
        AddImage(Place("ImageAvatar", bar, kLeft, {76, 76}, {80, 0}), "Sprites/Icons/Bow/0", false);
    avatar->SetPreserveAspect(true);
    avatar->SetRaycastTarget(false);
    ui.ImageAvatar = avatar;
    ui.TextMap = Label("TextMap", bar, "", 42, kTitle, kCentre, {640, 54}, {0, 20});
    ui.SliderGameProgress =
        Meter("SliderGameProgress", bar, "Sprites/UI/Slider/fill_gold", kCentre, {560, 28}, {0, -28});
    ui.SliderGameProgress->SetValue(0.0f);
    fw::GameObject* pause = Place("ButtonPause", bar, kRight, {92, 92}, {-80, 0});
    AddImage(pause, "Sprites/UI/Button/pause", false);
    ui.ButtonPause = pause->AddComponent<fw::Button>();
}

void BuildBottomBar(UIPlay& ui, fw::RectTransform& bottom, PlayController* match) {
    fw::Transform* bar = &bottom;
    const fw::Color white = fw::Color::White();
    // Three blocks share the bar: the health meters on the left, the skills in the middle and the mana on
    // the right, narrow enough to stand apart on a 5:4 screen (a canvas 1600 wide).
    Label("LabelArcher", bar, "Archer", kSmallFont, white, kLeft, {170, 54}, {105, 40},
          fw::Text::Alignment::MiddleRight);
    ui.SliderPlayerHp = Meter("SliderPlayerHp", bar, "Sprites/UI/Slider/fill_green", kLeft,
                              {280, kMeterHeight}, {345, 40}, &ui.TextHP, "TextHP");
    Label("LabelTower", bar, "Tower", kSmallFont, white, kLeft, {170, 54}, {105, -30},
          fw::Text::Alignment::MiddleRight);
    ui.SliderTowerHp = Meter("SliderTowerHp", bar, "Sprites/UI/Slider/fill_red", kLeft, {280, kMeterHeight},
                             {345, -30}, &ui.TextTowerHP, "TextTowerHP");

    const auto skills = PlayHud::Skills();
    for (size_t i = 0; i < skills.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * 136.0f;
        ui.SkillItems.emplace_back(SkillButton(static_cast<int>(i), skills[i], bar, {x, 0}, match));
    }

    Label("LabelMana", bar, "Mana", kSmallFont, kManaText, kRight, {260, 54}, {-330, 40});
    ui.SliderMana = Meter("SliderMana", bar, "Sprites/UI/Slider/fill_blue", kRight, {260, kMeterHeight},
                          {-330, -30}, &ui.TextMana, "TextMana");
    // The bottle keeps clear of the screen's edge; its count rides on a pill over its foot.
    fw::GameObject* bottle = Place("ButtonManaBotle", bar, kRight, {112, 112}, {-112, 10});
    AddImage(bottle, "Sprites/UI/Currency/mana", false)->SetPreserveAspect(true);
    ui.ButtonManaBotle = bottle->AddComponent<fw::Button>();
    ui.TextManaBotle =
        Badge("TextManaBotle", bottle->transform(), {0.5f, 0.0f}, {76, 54}, {0, 4}, kSmallFont, white);
}
}  // namespace

std::array<SkillButtonDef, 4> PlayHud::Skills() {
    return {{{SkillItem::HEAL, 40, "Sprites/UI/Skill/heal"},
             {SkillItem::REPAIR, 30, "Sprites/UI/Skill/repair"},
             {SkillItem::ARROW_RAIN, 70, "Sprites/UI/Skill/arrow_rain"},
             {SkillItem::SHIELD, 30, "Sprites/UI/Skill/shield"}}};
}

UIPlay* PlayHud::Build(PlayController* match) {
    fw::GameObject* canvas = fw::UI::CreateObject("UIPlay");
    canvas->AddComponent<fw::Canvas>()->SetSortOrder(kCanvasOrder);
    canvas->AddComponent<fw::CanvasScaler>();
    auto* ui = canvas->AddComponent<UIPlay>();
    ui->PlayController = match;
    fw::RectTransform* top = Edge("TopT", canvas->transform(), true, kTopHeight);
    fw::RectTransform* bottom = Edge("BotT", canvas->transform(), false, kBottomHeight);
    ui->TopT = top;
    ui->BotT = bottom;
    BuildTopBar(*ui, *top);
    BuildBottomBar(*ui, *bottom, match);
    if (match) match->UIPlay = ui;
    return ui;
}

}  // namespace fletchwold
