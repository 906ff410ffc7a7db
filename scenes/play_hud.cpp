/*
 * Assembles the battle screen and returns its UIPlay component with the widgets linked. Build
 * makes the canvas, then a bar on the top and on the bottom edge, and BuildTopBar and
 * BuildBottomBar fill them. Both rely on small helpers that create one widget under a given parent
 * and return the component to store in UIPlay. Layout numbers are looked up by key in the
 * tunables, while colours, sprite paths and the skill table are fixed in code. The match pointer
 * goes into UIPlay and each SkillItem, and the match receives the UIPlay only once both bars are
 * filled.
 */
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
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
constexpr int kCanvasOrder = 10;
const fw::Color kBand = fw::Color{0.06f, 0.08f, 0.14f, 0.6f};
const fw::Color kTitle = fw::Color::FromBytes(0xFF, 0xD5, 0x6E);
const fw::Color kManaText = fw::Color::FromBytes(0x9F, 0xD8, 0xFF);
// Black at 60% opacity, so a skill's picture still shows through its cover.
const fw::Color kCover = fw::Color{0.0f, 0.0f, 0.0f, 0.6f};
// Anchor points at mid-height of a bar. A position given with one of them counts from that edge or
// the centre, so the side blocks keep their distance from the screen's edges when its width
// changes.
constexpr glm::vec2 kLeft{0.0f, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1.0f, 0.5f};

// Every size, position and caption is in assets/Tunables/play_hud.json.
const Tunables& At() { return Tunables::Of(PlayHud::kTunables); }

// Creates an object of fixed size. Both anchors are the same point, so nothing stretches with the
// parent: the size delta is the whole size, and the position is an offset from that point.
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
    // The pivot lies on the same edge as the anchors, so at position zero the bar grows inward
    // from the screen's edge by its height. A centred pivot would push half of it off the screen.
    rect->SetPivot({0.5f, y});
    // The anchors already span the full width, so zero adds nothing to it; only the height is a
    // real size.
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
    // The fill ignores presses, as it is only a picture inside the meter.
    AddImage(fillObject, fill, true)->SetRaycastTarget(false);
    auto* slider = object->AddComponent<fw::Slider>();
    slider->SetFillRect(fw::UI::RectOf(fillObject));
    // The player cannot drag the meter; its value changes from code alone.
    slider->SetInteractable(false);
    // Starts full, which suits health and mana. A meter that has to begin empty is reset by its
    // caller, as BuildTopBar does for the stage progress.
    slider->SetValue(1.0f);
    // The number is optional: with a null pointer the meter has no label, as for the stage
    // progress. Otherwise the label is written straight into the caller's reference, with its text
    // still empty.
    if (number) {
        *number = Label(numberName, object->transform(), "", At().Integer("smallFont"), fw::Color::White(),
                        kCentre, size, {0, 0});
    }
    return slider;
}

/// A dark pill holding a number, drawn inside its parent so no edge cuts it.
fw::Text* Badge(const std::string& name, fw::Transform* parent, const glm::vec2& anchor,
                const glm::vec2& size, const glm::vec2& position, int fontSize, const fw::Color& color) {
    // The pill takes the name with "Back" added, and the label inside it keeps the plain name. The
    // label is what the caller gets; the pill is reachable only as its parent.
    fw::GameObject* pill = Place(name + "Back", parent, anchor, size, position);
    AddImage(pill, "Sprites/UI/Slider/back", true)->SetRaycastTarget(false);
    return Label(name, pill->transform(), "", fontSize, color, kCentre, size, {0, 0});
}

// Builds one skill button from its definition and links its SkillItem. The index serves only to
// name the object; the skill itself is chosen by def.id.
SkillItem* SkillButton(int index, const SkillButtonDef& def, fw::Transform* parent, const glm::vec2& position,
                       PlayController* match) {
    const Tunables& at = At();
    fw::GameObject* object =
        Place("SkillItems[" + std::to_string(index) + "]", parent, kCentre, at.Vec2("skillSize"), position);
    // This frame is the button's graphic. The icon, the cover and the price pill drawn over it are
    // all taken out of raycasts, so they do not catch a press meant for the frame.
    fw::Image* frame = AddImage(object, "Sprites/UI/Panel/inset", true);
    const glm::vec2 iconSize = at.Vec2("skillIconSize");
    const glm::vec2 iconPosition = at.Vec2("skillIconPosition");
    AddImage(Place("Icon", object->transform(), kCentre, iconSize, iconPosition), def.icon, false)
        ->SetRaycastTarget(false);
    // The cover has the icon's exact size and position, so it hides the picture and leaves the
    // frame's border clear. It starts inactive, so the skill first appears uncovered.
    fw::GameObject* cover = Place("ImageProgress", object->transform(), kCentre, iconSize, iconPosition);
    fw::Image* coverImage = AddImage(cover, "Sprites/UI/Skill/cooldown", false, kCover);
    coverImage->SetRaycastTarget(false);
    cover->SetActive(false);
    // The price sits on its own pill inside the frame's lower edge.
    fw::Text* price = Badge("TextPrice", object->transform(), {0.5f, 0.0f}, at.Vec2("skillPriceSize"),
                            at.Vec2("skillPricePosition"), at.Integer("smallFont"), kManaText);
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

// Fills the top bar: the bow picture on the left, the stage name and progress in the middle, pause
// on the right. The avatar's frame is placed first, at the same position as the picture but with
// its own size, and is not linked to UIPlay.
void BuildTopBar(UIPlay& ui, fw::RectTransform& top) {
    const Tunables& at = At();
    fw::Transform* bar = &top;
    const glm::vec2 avatarPosition = at.Vec2("avatarPosition");
    AddImage(Place("AvatarFrame", bar, kLeft, at.Vec2("avatarFrameSize"), avatarPosition),
             "Sprites/UI/Panel/inset", true);
    fw::Image* avatar = AddImage(Place("ImageAvatar", bar, kLeft, at.Vec2("avatarSize"), avatarPosition),
                                 "Sprites/Icons/Bow/0", false);
    avatar->SetPreserveAspect(true);
    avatar->SetRaycastTarget(false);
    ui.ImageAvatar = avatar;
    ui.TextMap = Label("TextMap", bar, "", at.Integer("mapFont"), kTitle, kCentre, at.Vec2("mapSize"),
                       at.Vec2("mapPosition"));
    ui.SliderGameProgress = Meter("SliderGameProgress", bar, "Sprites/UI/Slider/fill_gold", kCentre,
                                  at.Vec2("progressSize"), at.Vec2("progressPosition"));
    // Meter leaves its value at 1, but the stage has to begin with no progress.
    ui.SliderGameProgress->SetValue(0.0f);
    fw::GameObject* pause = Place("ButtonPause", bar, kRight, at.Vec2("pauseSize"), at.Vec2("pausePosition"));
    AddImage(pause, "Sprites/UI/Button/pause", false);
    ui.ButtonPause = pause->AddComponent<fw::Button>();
}

void BuildBottomBar(UIPlay& ui, fw::RectTransform& bottom, PlayController* match) {
    const Tunables& at = At();
    fw::Transform* bar = &bottom;
    const fw::Color white = fw::Color::White();
    const int smallFont = at.Integer("smallFont");
    const glm::vec2 healthLabelSize = at.Vec2("healthLabelSize");
    // The height of a meter, tall enough for its number.
    const glm::vec2 healthMeterSize = at.Vec2("healthMeterSize");
    // Three blocks share the bar: the health meters on the left, the skills in the middle and the mana on
    // the right, narrow enough to stand apart on a 5:4 screen (a canvas 1600 wide).
    Label("LabelArcher", bar, at.Text("archerCaption"), smallFont, white, kLeft, healthLabelSize,
          at.Vec2("archerLabelPosition"), fw::Text::Alignment::MiddleRight);
    // Meter returns the slider and fills ui.TextHP through the pointer, so one call links both
    // widgets. The tower and mana meters below work the same way.
    ui.SliderPlayerHp = Meter("SliderPlayerHp", bar, "Sprites/UI/Slider/fill_green", kLeft, healthMeterSize,
                              at.Vec2("archerMeterPosition"), &ui.TextHP, "TextHP");
    Label("LabelTower", bar, at.Text("towerCaption"), smallFont, white, kLeft, healthLabelSize,
          at.Vec2("towerLabelPosition"), fw::Text::Alignment::MiddleRight);
    ui.SliderTowerHp = Meter("SliderTowerHp", bar, "Sprites/UI/Slider/fill_red", kLeft, healthMeterSize,
                             at.Vec2("towerMeterPosition"), &ui.TextTowerHP, "TextTowerHP");

    const auto skills = PlayHud::Skills();
    const float skillStep = at.Number("skillStep");
    for (size_t i = 0; i < skills.size(); ++i) {
        // Centres the row on the bar. The 1.5 is half of the three gaps between four buttons, so
        // they stand at -1.5, -0.5, 0.5 and 1.5 steps; with a step of 100 that is -150, -50, 50
        // and 150. It must change if Skills() returns another number of entries.
        const float x = (static_cast<float>(i) - 1.5f) * skillStep;
        ui.SkillItems.emplace_back(SkillButton(static_cast<int>(i), skills[i], bar, {x, 0}, match));
    }

    Label("LabelMana", bar, at.Text("manaCaption"), smallFont, kManaText, kRight, at.Vec2("manaLabelSize"),
          at.Vec2("manaLabelPosition"));
    ui.SliderMana = Meter("SliderMana", bar, "Sprites/UI/Slider/fill_blue", kRight, at.Vec2("manaMeterSize"),
                          at.Vec2("manaMeterPosition"), &ui.TextMana, "TextMana");
    // The bottle keeps clear of the screen's edge; its count rides on a pill over its foot.
    fw::GameObject* bottle =
        Place("ButtonManaBotle", bar, kRight, at.Vec2("bottleSize"), at.Vec2("bottlePosition"));
    AddImage(bottle, "Sprites/UI/Currency/mana", false)->SetPreserveAspect(true);
    ui.ButtonManaBotle = bottle->AddComponent<fw::Button>();
    // Anchored to the middle of the bottle's lower edge, so the pill follows the bottle if that is
    // moved or resized in the tunables.
    ui.TextManaBotle = Badge("TextManaBotle", bottle->transform(), {0.5f, 0.0f}, at.Vec2("bottleCountSize"),
                             at.Vec2("bottleCountPosition"), smallFont, white);
}
}  // namespace

// The order here is the order of the buttons from left to right and of UIPlay's SkillItems. The
// icon paths are string literals, so the pointers stay valid in every copy of the array.
std::array<SkillButtonDef, 4> PlayHud::Skills() {
    return {{{SkillItem::HEAL, 40, "Sprites/UI/Skill/heal"},
             {SkillItem::REPAIR, 30, "Sprites/UI/Skill/repair"},
             {SkillItem::ARROW_RAIN, 70, "Sprites/UI/Skill/arrow_rain"},
             {SkillItem::SHIELD, 30, "Sprites/UI/Skill/shield"}}};
}

// Accepts a null match: the widgets are still built, with null links to it, and only the link back
// from the match is left out.
UIPlay* PlayHud::Build(PlayController* match) {
    fw::GameObject* canvas = fw::UI::CreateObject("UIPlay");
    canvas->AddComponent<fw::Canvas>()->SetSortOrder(kCanvasOrder);
    canvas->AddComponent<fw::CanvasScaler>();
    auto* ui = canvas->AddComponent<UIPlay>();
    ui->PlayController = match;
    // The top bar stays thin: the highest row of enemies stands just below it.
    fw::RectTransform* top = Edge("TopT", canvas->transform(), true, At().Number("topHeight"));
    fw::RectTransform* bottom = Edge("BotT", canvas->transform(), false, At().Number("bottomHeight"));
    ui->TopT = top;
    ui->BotT = bottom;
    BuildTopBar(*ui, *top);
    BuildBottomBar(*ui, *bottom, match);
    if (match) match->UIPlay = ui;
    return ui;
}

}  // namespace fletchwold
