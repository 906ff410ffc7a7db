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

namespace fletchwold {

namespace {
/// The prizes that the scene sets on tiles 3 to 6 (the game fills 0 to 2 and the item tiles 7 to 9).
struct ScenePrize {
    SpinType kind;
    int value;
};

struct SpinLayout {
    glm::vec2 panelSize{1560.0f, 1040.0f};
    /// Tiles in two rows of five, walked in reading order.
    int perRow = 5;
    float tileStep = 270.0f;
    float firstRowY = 210.0f;
    float rowStep = 280.0f;
    std::array<ScenePrize, 4> scenePrizes{
        {{SpinType::GEM, 5}, {SpinType::ENERGY, 5}, {SpinType::MANA, 2}, {SpinType::GEM, 15}}};
    glm::vec2 spinSize{460.0f, 150.0f};
    float buttonsY = -390.0f;
    /// The bottom of the panel that holds the buttons, from the board's bottom edge down.
    float buttonsStrip = 250.0f;
    float closeDiameter = 120.0f;
};

fw::GameObject* BuildSpin(fw::Transform* parent) {
    const SpinLayout layout;
    auto* dialog = CreateDialogRoot<DialogSpin>("DialogSpin", parent, MenuWidgets::Dimmer());
    fw::GameObject* group =
        CreateCentred("Group", MenuWidgets::PanelPlace(dialog->transform(), layout.panelSize),
                      layout.panelSize, {0.0f, 0.0f});
    dialog->Group = fw::UI::RectOf(group);
    fw::Transform* panel = group->transform();
    // The picture hangs from the panel's top, so it can lose the buttons' strip at its bottom.
    fw::RectTransform* back =
        fw::UI::RectOf(MenuWidgets::Panel("Back", panel, layout.panelSize, {0.0f, 0.0f}));
    back->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    back->SetPivot({0.5f, 1.0f});
    back->SetAnchoredPosition({0.0f, 0.0f});
    dialog->PanelBack = back;
    dialog->PanelHeightWithoutButtons = layout.panelSize.y - layout.buttonsStrip;
    const float top = 0.5f * layout.panelSize.y;
    fw::Image* rays = MenuWidgets::Picture("Rays", panel, {1300.0f, 1300.0f}, {0.0f, 60.0f},
                                           "Sprites/UI/Tiers/glow_legend");
    rays->SetColor(fw::Color{1.0f, 1.0f, 1.0f, 0.35f});
    rays->gameObject()->AddComponent<RotateObject>()->Speed = 12.0f;
    MenuWidgets::Panel("Board", panel, {1420.0f, 620.0f}, {0.0f, layout.firstRowY - 0.5f * layout.rowStep},
                       "Sprites/UI/Panel/inset");
    MenuWidgets::Picture("Ribbon", panel, {700.0f, 150.0f}, {0.0f, top - 10.0f},
                         "Sprites/UI/Panel/ribbon_gold", true);
    MenuWidgets::Label("TextTitle", panel, {660.0f, 100.0f}, {0.0f, top - 2.0f}, "LUCKY SPIN", 58,
                       MenuWidgets::Ink())
        ->SetBold(true);

    for (int i = 0; i < DialogSpin::TileCount; ++i) {
        fw::GameObject* tile = fw::Instantiate("Prefabs/SpinItem", panel);
        if (!tile) break;
        tile->SetName("SpinItems[" + std::to_string(i) + "]");
        const int column = i % layout.perRow;
        const int row = i / layout.perRow;
        fw::UI::RectOf(tile)->SetAnchoredPosition(
            {layout.tileStep * (static_cast<float>(column) - 0.5f * static_cast<float>(layout.perRow - 1)),
             layout.firstRowY - layout.rowStep * static_cast<float>(row)});
        auto* item = tile->GetComponent<SpinItem>();
        item->Id = i;
        const int scene = i - 3;
        if (scene >= 0 && scene < static_cast<int>(layout.scenePrizes.size()))
            item->SetInfo(layout.scenePrizes[scene].kind, layout.scenePrizes[scene].value);
        dialog->SpinItems.emplace_back(item);
    }

    dialog->ButtonSpin = MenuWidgets::LabelButton("ButtonSpin", panel, layout.spinSize,
                                                  {0.0f, layout.buttonsY}, "green", "SPIN", 62);
    dialog->ButtonSpinAds = MenuWidgets::LabelButton("ButtonSpinAds", panel, layout.spinSize,
                                                     {0.0f, layout.buttonsY}, "purple", "");
    MenuWidgets::Picture("Icon", dialog->ButtonSpinAds->transform(), {90.0f, 90.0f}, {-150.0f, 2.0f},
                         "Sprites/UI/Icons/video");
    MenuWidgets::Label("Text", dialog->ButtonSpinAds->transform(), {300.0f, 100.0f}, {50.0f, 0.0f},
                       "SPIN AGAIN", 44)
        ->SetBold(true);
    dialog->ButtonClose = MenuWidgets::IconButton("ButtonClose", panel, layout.closeDiameter,
                                                  0.5f * layout.panelSize - glm::vec2(30.0f), "red", "close");
    // Across the board's lower edge, inside the panel even once it has lost the buttons' strip.
    dialog->TextWon = MenuWidgets::PillLabel("Won", "TextWon", panel, {900.0f, 84.0f},
                                             {0.0f, layout.firstRowY - 1.5f * layout.rowStep - 30.0f}, "", 44,
                                             MenuWidgets::Gold());
    return dialog->gameObject();
}
}  // namespace

void DialogSpinTemplate::Register() { fw::Templates::Register("Prefabs/DialogSpin", BuildSpin); }

}  // namespace fletchwold
