#include "scenes/dialog_spin_template.h"

#include <array>
#include <string>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/dialog_spin.h"
#include "menus/spin_item.h"
#include "presentation/rotate_object.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"

namespace fletchwold {

namespace {
/// The prizes that the scene sets on tiles 3 to 6 (the game fills 0 to 2 and the item tiles 7 to 9).
struct ScenePrize {
    SpinType kind;
    int value;
};

/// Set on tiles 3 to 6, in order.
constexpr std::array<ScenePrize, 4> kScenePrizes{
    {{SpinType::GEM, 5}, {SpinType::ENERGY, 5}, {SpinType::MANA, 2}, {SpinType::GEM, 15}}};

// Every size, position, speed, font size and caption is in assets/Tunables/dialog_spin.json.
fw::GameObject* BuildSpin(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogSpinTemplate::kTunables);
    const glm::vec2 panelSize = at.Vec2("panelSize");
    // Tiles in rows, walked in reading order.
    const int perRow = at.Integer("perRow");
    const float tileStep = at.Number("tileStep");
    const float firstRowY = at.Number("firstRowY");
    const float rowStep = at.Number("rowStep");
    const glm::vec2 spinSize = at.Vec2("spinSize");
    const float buttonsY = at.Number("buttonsY");
    auto* dialog = CreateDialogRoot<DialogSpin>("DialogSpin", parent, MenuWidgets::Dimmer());
    fw::GameObject* group = CreateCentred("Group", MenuWidgets::PanelPlace(dialog->transform(), panelSize),
                                          panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    // The picture hangs from the panel's top, so it can lose the buttons' strip at its bottom.
    fw::RectTransform* back = fw::UI::RectOf(MenuWidgets::Panel("Back", panel, panelSize, {0.0f, 0.0f}));
    back->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    back->SetPivot({0.5f, 1.0f});
    back->SetAnchoredPosition({0.0f, 0.0f});
    dialog->PanelBack = back;
    // The strip at the bottom of the panel that holds the buttons, from the board's bottom edge down.
    dialog->PanelHeightWithoutButtons = panelSize.y - at.Number("buttonsStrip");
    fw::Image* rays = MenuWidgets::Picture("Rays", panel, at.Vec2("raysSize"), at.Vec2("raysPosition"),
                                           "Sprites/UI/Tiers/glow_legend");
    rays->SetColor(fw::Color{1.0f, 1.0f, 1.0f, at.Number("raysAlpha")});
    rays->gameObject()->AddComponent<RotateObject>()->Speed = at.Number("raysSpeed");
    MenuWidgets::Panel("Board", panel, at.Vec2("boardSize"), {0.0f, firstRowY - 0.5f * rowStep},
                       "Sprites/UI/Panel/inset");
    MenuWidgets::TitleRibbon(panel, panelSize, at, "gold", at.Text("title"));

    for (int i = 0; i < DialogSpin::TileCount; ++i) {
        fw::GameObject* tile = fw::Instantiate("Prefabs/SpinItem", panel);
        if (!tile) break;
        tile->SetName("SpinItems[" + std::to_string(i) + "]");
        const int column = perRow > 0 ? i % perRow : i;
        const int row = perRow > 0 ? i / perRow : 0;
        fw::UI::RectOf(tile)->SetAnchoredPosition(
            {tileStep * (static_cast<float>(column) - 0.5f * static_cast<float>(perRow - 1)),
             firstRowY - rowStep * static_cast<float>(row)});
        auto* item = tile->GetComponent<SpinItem>();
        item->Id = i;
        const int scene = i - 3;
        if (scene >= 0 && scene < static_cast<int>(kScenePrizes.size()))
            item->SetInfo(kScenePrizes[scene].kind, kScenePrizes[scene].value);
        dialog->SpinItems.emplace_back(item);
    }

    dialog->ButtonSpin = MenuWidgets::LabelButton("ButtonSpin", panel, spinSize, {0.0f, buttonsY}, "green",
                                                  at.Text("spinText"), at.Integer("spinFont"));
    dialog->ButtonSpinAds =
        MenuWidgets::LabelButton("ButtonSpinAds", panel, spinSize, {0.0f, buttonsY}, "purple", "");
    MenuWidgets::Picture("Icon", dialog->ButtonSpinAds->transform(), at.Vec2("adsIconSize"),
                         at.Vec2("adsIconPosition"), "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", dialog->ButtonSpinAds->transform(), at.Vec2("adsTextSize"),
                       at.Vec2("adsTextPosition"), at.Text("adsText"), at.Integer("adsTextFont"))
        ->SetBold(true);
    dialog->ButtonClose = MenuWidgets::CloseButton(panel, panelSize, at);
    // Across the board's lower edge, inside the panel even once it has lost the buttons' strip.
    dialog->TextWon = MenuWidgets::PillLabel("Won", "TextWon", panel, at.Vec2("wonSize"),
                                             {0.0f, firstRowY - 1.5f * rowStep - at.Number("wonBelowBoard")},
                                             "", at.Integer("wonFont"), MenuWidgets::Gold());
    return dialog->gameObject();
}
}  // namespace

void DialogSpinTemplate::Register() { fw::Templates::Register(kTemplate, BuildSpin); }

}  // namespace fletchwold
