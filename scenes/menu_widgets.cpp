/*
 * Builds the object trees of menus and dialogs from static helpers that hold no state of their
 * own. The small helpers create a centred or stretched object, add an image, text or control to it
 * and return that component. The larger ones compose them: the currency bar is made of pills, and
 * each pill of a picture, a label and perhaps an icon button. Sizes come from the arguments or
 * from tunables read during the call. A dialog's Group must be set before its frame is built,
 * because the frame pieces are created under it.
 */
#include "scenes/menu_widgets.h"

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "menus/armor_item.h"
#include "menus/balance_group.h"
#include "menus/tdialog.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
// The currency bar's and the dialog frame's sizes, positions and font sizes are in
// assets/Tunables/balance_group.json and dialog_frame.json, in canvas units from their parent's centre.
const Tunables& BalanceAt() { return Tunables::Of(MenuWidgets::kBalanceTunables); }
const Tunables& FrameAt() { return Tunables::Of(MenuWidgets::kFrameTunables); }

/// One of the bar's three pills, `x` from the bar's centre: the currency's icon, its amount and, when
/// `withButton`, the button that buys more.
fw::Image* Pill(const std::string& name, fw::Transform* parent, float x, const std::string& currency,
                bool withButton, fw::Text*& text, fw::Button*& button) {
    const Tunables& at = BalanceAt();
    fw::GameObject* pill = CreateCentred(name, parent, at.Vec2("pillSize"), {x, 0.0f});
    AddImage(pill, "Sprites/UI/Balance/back", true)->SetRaycastTarget(false);
    // The child names are built from the pill's name, so "Gold" gives "ImageGold", "TextGold" and
    // "ButtonGold".
    fw::Image* icon =
        MenuWidgets::Picture("Image" + name, pill->transform(), glm::vec2(at.Number("iconSize")),
                             at.Vec2("iconPosition"), "Sprites/UI/Currency/" + currency);
    text = MenuWidgets::Label("Text" + name, pill->transform(), at.Vec2("textSize"), at.Vec2("textPosition"),
                              "0", at.Integer("font"));
    text->SetBold(true);
    // Cleared first because the caller may pass the same variable for several pills, as Balance
    // does; without this a pill with no button would report the previous one's.
    button = nullptr;
    if (withButton) {
        button = MenuWidgets::IconButton("Button" + name, pill->transform(), at.Number("plusSize"),
                                         at.Vec2("plusPosition"), "green", "plus");
    }
    return icon;
}

// Where the two anchors differ on an axis, `sizeDelta` is added to the panel's length; where they
// match, it is the length itself. So anchors from 0 to 1 in x with a delta of {0, 90} give a piece
// as wide as the panel and 90 tall. The zero anchored position then puts the pivot right on the
// anchor.
fw::RectTransform* FramePiece(const std::string& name, fw::Transform* panel, const std::string& sprite,
                              const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& pivot,
                              const glm::vec2& sizeDelta) {
    fw::GameObject* piece = fw::UI::CreateObject(name, panel);
    fw::RectTransform* rect = fw::UI::RectOf(piece);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    AddImage(piece, sprite, true)->SetRaycastTarget(false);
    return rect;
}
}  // namespace

fw::Button* MenuWidgets::LabelButton(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                     const glm::vec2& position, const std::string& colour,
                                     const std::string& label, int fontSize) {
    fw::GameObject* object = CreateCentred(name, parent, size, position);
    fw::Image* image = AddImage(object, "Sprites/UI/Button/" + colour, true);
    auto* button = object->AddComponent<fw::Button>();
    // The background image is the graphic the button acts on, so the label keeps its own colour.
    button->SetTargetGraphic(image);
    fw::GameObject* text = CreateStretched("Text", object->transform());
    AddText(text, label, fontSize, Cream())->SetBold(true);
    return button;
}

fw::Button* MenuWidgets::IconButton(const std::string& name, fw::Transform* parent, float diameter,
                                    const glm::vec2& position, const std::string& colour,
                                    const std::string& glyph) {
    fw::GameObject* object = CreateCentred(name, parent, glm::vec2(diameter), position);
    fw::Image* image = AddImage(object, "Sprites/UI/Button/round_" + colour, false);
    auto* button = object->AddComponent<fw::Button>();
    button->SetTargetGraphic(image);
    // The glyph fills 62% of the diameter: a button of 100 gets a 62 by 62 box, inside which the
    // picture keeps its proportions. Picture also turns its raycast target off, leaving presses to
    // the round image below.
    Picture("Icon", object->transform(), glm::vec2(diameter * 0.62f), {0.0f, 0.0f},
            "Sprites/UI/Icons/" + glyph);
    return button;
}

fw::Text* MenuWidgets::Label(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                             const glm::vec2& position, const std::string& text, int fontSize,
                             const fw::Color& color, fw::Text::Alignment alignment) {
    return AddText(CreateCentred(name, parent, size, position), text, fontSize, color, alignment);
}

// Positions count from the panel's centre, so the top edge lies at half its height and the
// tunables measure downwards from there. On a panel 800 tall, a ribbonBelowTop of 20 puts the
// ribbon's centre at y = 380. Ribbon and heading are siblings with separate offsets, so moving one
// leaves the other in place.
fw::Text* MenuWidgets::TitleRibbon(fw::Transform* panel, const glm::vec2& panelSize, const Tunables& at,
                                   const std::string& ribbon, const std::string& title, float x) {
    const float top = 0.5f * panelSize.y;
    Picture("Ribbon", panel, at.Vec2("ribbonSize"), {x, top - at.Number("ribbonBelowTop")},
            "Sprites/UI/Panel/ribbon_" + ribbon, true);
    // The ribbon's name also picks the title's colour: "gold" gets ink, and any other name falls
    // back to cream.
    fw::Text* heading = Label("TextTitle", panel, at.Vec2("titleSize"), {x, top - at.Number("titleBelowTop")},
                              title, at.Integer("titleFont"), ribbon == "gold" ? Ink() : Cream());
    heading->SetBold(true);
    return heading;
}

fw::Button* MenuWidgets::CloseButton(fw::Transform* panel, const glm::vec2& panelSize, const Tunables& at) {
    // The inset runs from the panel's corner to the button's centre, equally on both axes: a 1000
    // by 600 panel with an inset of 30 puts it at (470, 270).
    return IconButton("ButtonClose", panel, at.Number("closeSize"),
                      0.5f * panelSize - glm::vec2(at.Number("closeInset")), "red", "close");
}

// Returns the text, not the pill. A caller that needs the pill takes the text's parent, as Balance
// does, so the text has to stay a direct child.
fw::Text* MenuWidgets::PillLabel(const std::string& pillName, const std::string& name, fw::Transform* parent,
                                 const glm::vec2& size, const glm::vec2& position, const std::string& text,
                                 int fontSize, const fw::Color& color) {
    fw::GameObject* pill = CreateCentred(pillName, parent, size, position);
    AddImage(pill, "Sprites/UI/Balance/back", true)->SetRaycastTarget(false);
    fw::Text* label =
        Label(name, pill->transform(), size - glm::vec2(10.0f), {0.0f, 0.0f}, text, fontSize, color);
    label->SetBold(true);
    return label;
}

fw::Image* MenuWidgets::Picture(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                const glm::vec2& position, const std::string& sprite, bool sliced) {
    fw::Image* image = AddImage(CreateCentred(name, parent, size, position), sprite, sliced);
    image->SetRaycastTarget(false);
    // A sliced sprite is meant to stretch to its box, so only a plain one is held to its
    // proportions.
    if (!sliced) image->SetPreserveAspect(true);
    return image;
}

std::vector<fw::Ref<fw::Image>> MenuWidgets::Stars(const std::string& field, fw::Transform* parent, int count,
                                                   float size, const glm::vec2& position, bool lit) {
    std::vector<fw::Ref<fw::Image>> stars;
    // Stars sit nine tenths of their size apart, so neighbouring boxes overlap slightly.
    const float step = size * 0.9f;
    for (int i = 0; i < count; ++i) {
        // Subtracting half of count - 1 centres the row. With three stars of size 50 the step is
        // 45 and the offsets are -45, 0 and 45; with two they are -22.5 and 22.5. A count of zero
        // skips the loop and returns an empty list.
        const float x = position.x + step * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1));
        stars.emplace_back(Picture(field + "[" + std::to_string(i) + "]", parent, glm::vec2(size),
                                   {x, position.y}, lit ? "Sprites/UI/Star/on" : "Sprites/UI/Star/off"));
    }
    return stars;
}

fw::GameObject* MenuWidgets::Panel(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                   const glm::vec2& position, const std::string& sprite) {
    fw::GameObject* panel = CreateCentred(name, parent, size, position);
    // Unlike Picture, this leaves the image's raycast setting as AddImage made it.
    AddImage(panel, sprite, true);
    return panel;
}

fw::GameObject* MenuWidgets::Card(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                                  const glm::vec2& position) {
    fw::GameObject* card = CreateCentred(name, parent, size, position);
    AddImage(card, "Sprites/UI/Panel/inset", true, CardTint());
    return card;
}

// Each Pill call overwrites the shared `text` and `button`, so both are stored in the group before
// the next call. Without buttons, the three button fields are set to null.
BalanceGroup* MenuWidgets::Balance(fw::Transform* parent, const glm::vec2& position, bool withButtons) {
    const Tunables& at = BalanceAt();
    // The gap runs from centre to centre, not from edge to edge: pills 280 wide with a gap of 300
    // stand 20 apart.
    const float gap = at.Number("pillGap");
    fw::GameObject* bar = CreateCentred("BalanceGroup", parent, at.Vec2("size"), position);
    auto* balance = bar->AddComponent<BalanceGroup>();
    fw::Text* text = nullptr;
    fw::Button* button = nullptr;
    balance->ImageGold = Pill("Gold", bar->transform(), -gap, "gold", withButtons, text, button);
    balance->TextGold = text;
    balance->ButtonGold = button;
    balance->ImageGem = Pill("Gem", bar->transform(), 0.0f, "gem", withButtons, text, button);
    balance->TextGem = text;
    balance->ButtonGem = button;
    balance->ImageEnergy = Pill("Energy", bar->transform(), gap, "energy", withButtons, text, button);
    balance->TextEnergy = text;
    balance->ButtonEnergy = button;
    balance->TextEnergyTime =
        PillLabel("EnergyTimeBack", "TextEnergyTime", bar->transform(), at.Vec2("timerSize"),
                  at.Vec2("timerPosition"), "", at.Integer("timerFont"), Gold());
    // PillLabel returned the text, so its parent is the pill behind it; the group thus holds the
    // countdown's backing as well as its text.
    balance->EnergyTimeBack = balance->TextEnergyTime->transform()->parent()->gameObject();
    return balance;
}

// `root` must have its top-right corner at the screen's. The main menu passes its top bar, which
// meets that corner although it is not full-screen.
BalanceGroup* MenuWidgets::CornerBalance(fw::Transform* root, bool withButtons) {
    fw::GameObject* anchor = fw::UI::CreateObject("BalanceAnchor", root);
    fw::RectTransform* rect = fw::UI::RectOf(anchor);
    rect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // From the screen's top-right corner.
    rect->SetAnchoredPosition(BalanceAt().Vec2("cornerPosition"));
    // The bar is centred on the anchor, so cornerPosition locates the bar's centre rather than its
    // corner.
    return Balance(anchor->transform(), {0.0f, 0.0f}, withButtons);
}

// Reads the panel from `dialog.Group`, which must already be set, and fills in the dialog's TopT,
// BotT, LeftT and RightT.
void MenuWidgets::Frame(TDialog& dialog, const std::string& title) {
    const Tunables& at = FrameAt();
    const float topHeight = at.Number("topHeight");
    const float sideWidth = at.Number("sideWidth");
    fw::Transform* panel = dialog.Group.Get();
    // Bars along the panel's edges, the title on the top bar.
    dialog.TopT = FramePiece("TopT", panel, "Sprites/UI/Frame/top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                             {0.0f, topHeight});
    fw::Text* heading = Label("TextTitle", dialog.TopT->transform(), at.Vec2("titleSize"),
                              at.Vec2("titlePosition"), title, at.Integer("titleFont"), Gold());
    heading->SetBold(true);
    dialog.BotT = FramePiece("BotT", panel, "Sprites/UI/Frame/bottom", {0.0f, 0.0f}, {1.0f, 0.0f},
                             {0.5f, 0.0f}, {0.0f, at.Number("bottomHeight")});
    // The side pieces stretch with the panel's height less the top bar's height: a panel 1000 tall
    // with a top bar of 100 gives sides 900 tall.
    dialog.LeftT = FramePiece("LeftT", panel, "Sprites/UI/Frame/left", {0.5f, 0.0f}, {0.5f, 1.0f},
                              {0.5f, 0.5f}, {sideWidth, -topHeight});
    dialog.RightT = FramePiece("RightT", panel, "Sprites/UI/Frame/right", {0.5f, 0.0f}, {0.5f, 1.0f},
                               {0.5f, 0.5f}, {sideWidth, -topHeight});
}

fw::Slider* MenuWidgets::Meter(const std::string& name, fw::Transform* parent, const glm::vec2& size,
                               const glm::vec2& position, const std::string& fill) {
    fw::GameObject* object = CreateCentred(name, parent, size, position);
    AddImage(object, "Sprites/UI/Slider/back", true);
    auto* slider = object->AddComponent<fw::Slider>();
    // The slider only displays a value, so it does not respond to the player.
    slider->SetInteractable(false);
    fw::GameObject* bar = CreateStretched("Fill", object->transform());
    AddImage(bar, "Sprites/UI/Slider/fill_" + fill, true)->SetRaycastTarget(false);
    slider->SetFillRect(fw::UI::RectOf(bar));
    // Starts empty, without telling listeners of a change.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

fw::RectTransform* MenuWidgets::ScrollGrid(const std::string& name, fw::Transform* parent,
                                           const glm::vec2& size, const glm::vec2& position,
                                           const glm::vec2& cell, float spacing) {
    fw::GameObject* view = CreateCentred(name, parent, size, position);
    AddImage(view, "Sprites/UI/Panel/inset", true);
    view->AddComponent<fw::RectMask2D>();
    auto* scroll = view->AddComponent<fw::ScrollRect>();
    scroll->horizontal = false;
    fw::GameObject* content = fw::UI::CreateObject("Content", view->transform());
    fw::RectTransform* rect = fw::UI::RectOf(content);
    // Anchored along the view's top edge with its pivot there too, the content matches the view's
    // width and grows downwards as rows are added.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    auto* grid = content->AddComponent<fw::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = glm::vec2(spacing);
    // The padding equals the spacing, so tiles keep the same distance from the border as from each
    // other. Three 100-wide tiles with a spacing of 10 need 10 + 300 + 20 + 10 = 340 units of
    // width.
    grid->padding = {spacing, spacing, spacing, spacing};
    // The content starts with no height of its own; the grid sizes it to its tiles, which gives
    // the scroll view its range.
    grid->fitContent = true;
    scroll->SetContent(rect);
    return rect;
}

ArmorItem* MenuWidgets::ItemSlot(const std::string& name, fw::Transform* parent, const glm::vec2& position) {
    auto* slot = fw::InstantiateAs<ArmorItem>("Prefabs/ArmorItem", parent);
    // Null when the prefab gives no ArmorItem, so callers must check before using the slot.
    if (!slot) return nullptr;
    slot->gameObject()->SetName(name);
    // Only the name and position change; the size and anchors remain the prefab's.
    fw::UI::RectOf(slot->gameObject())->SetAnchoredPosition(position);
    return slot;
}

fw::Transform* MenuWidgets::PanelPlace(fw::Transform* dialogRoot, const glm::vec2& panelSize) {
    const Tunables& at = FrameAt();
    // The band at the top of the screen that the corner currency bar and its energy countdown keep: no
    // dialog panel reaches into it. The margin is the least room left around a shrunk panel.
    const float band = at.Number("balanceBand");
    fw::GameObject* room = CreateStretched("PanelRoom", dialogRoot);
    // Shortening the room by the band and lowering its centre by half the band takes all the space
    // from the top. On a canvas 1280 tall with a band of 100, the room is 1180 tall and centred at
    // -50, so it spans -640 to 540.
    fw::UI::RectOf(room)->SetSizeDelta({0.0f, -band});
    fw::UI::RectOf(room)->SetAnchoredPosition({0.0f, -0.5f * band});
    // This object has the panel's full design size and carries the scaling, so a panel placed
    // under it keeps its own layout numbers and shrinks as a whole.
    fw::GameObject* fit = CreateCentred("PanelFit", room->transform(), panelSize);
    fit->AddComponent<fw::ScaleToFit>()->margin = at.Number("panelMargin");
    return fit->transform();
}

fw::RectTransform* MenuWidgets::DialogGroup(fw::Transform* root) {
    // Stretched to `root`, so the group follows it when the window is resized.
    fw::GameObject* group = CreateStretched("Group", root);
    return fw::UI::RectOf(group);
}

}  // namespace fletchwold
