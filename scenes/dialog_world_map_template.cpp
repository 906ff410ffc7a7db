#include "scenes/dialog_world_map_template.h"

#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/templates.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "menus/balance_group.h"
#include "menus/dialog_world_map.h"
#include "menus/stage_item.h"
#include "presentation/yoyo_scale_object.h"
#include "scenes/dialog_root.h"
#include "scenes/menu_widgets.h"
#include "scenes/tunables.h"
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
/// Ten stages on every map, and ten maps.
constexpr int kStages = 10;
constexpr int kMaps = 10;

/// The winding path of the stages, from the map's centre; a short list leaves the rest at the centre.
std::vector<glm::vec2> StagePath(const Tunables& at) {
    std::vector<glm::vec2> stages = at.Vec2s("stages");
    stages.resize(kStages, glm::vec2(0.0f));
    return stages;
}

StageItem* BuildStage(fw::Transform* parent, const Tunables& at, const glm::vec2& place, int id) {
    const std::string name = "StageItems[" + std::to_string(id) + "]";
    const float stageSize = at.Number("stageSize");
    fw::GameObject* root = CreateCentred(name, parent, glm::vec2(stageSize), place);
    auto* item = root->AddComponent<StageItem>();
    item->Id = id;
    item->StarNormal = fw::Resources::LoadSprite("Sprites/UI/Star/on");
    item->StarBlack = fw::Resources::LoadSprite("Sprites/UI/Star/off");
    // The furthest stage sits in a gold ring whose star circles it.
    item->ImageFocus =
        MenuWidgets::Picture("ImageFocus", root->transform(), glm::vec2(stageSize * at.Number("focusScale")),
                             {0.0f, 0.0f}, "Sprites/UI/WorldMap/stage_current");
    auto* pulse = item->ImageFocus->gameObject()->AddComponent<YoyoScaleObject>();
    pulse->ScaleTo = at.Number("focusPulseScale");
    pulse->TimeScale = at.Number("focusPulseTimeScale");
    fw::GameObject* button = CreateCentred("Button", root->transform(), glm::vec2(stageSize));
    fw::Image* face = AddImage(button, "Sprites/UI/WorldMap/stage_open", false);
    item->ImageStage = face;
    item->StageOpen = face->sprite();
    item->StageLocked = fw::Resources::LoadSprite("Sprites/UI/WorldMap/stage_locked");
    item->Button = button->AddComponent<fw::Button>();
    item->Button->SetTargetGraphic(face);
    // The last stage of every map has a boss.
    item->TextStage = MenuWidgets::Label(
        "TextStage", button->transform(), at.Vec2("stageTextSize"), at.Vec2("stageTextPosition"),
        id == kStages - 1 ? at.Text("lastStageText") : "", at.Integer("stageTextFont"));
    item->TextStage->SetBold(true);
    // Below the gold ring at the height of its pulse, so the furthest stage's stars stand clear of it.
    item->ImageStars = MenuWidgets::Stars("ImageStars", root->transform(), 3, at.Number("starSize"),
                                          {0.0f, at.Number("starsY")}, false);
    return item;
}

fw::GameObject* BuildWorldMap(fw::Transform* parent) {
    const Tunables& at = Tunables::Of(DialogWorldMapTemplate::kTunables);
    const glm::vec2 pageSize = at.Vec2("pageSize");
    const std::vector<glm::vec2> stages = StagePath(at);
    auto* dialog = CreateDialogRoot<DialogWorldMap>("DialogWorldMap", parent, MenuWidgets::Dimmer());
    // The map takes the whole screen: an opaque backdrop hides the menu (its bar and buttons) around the
    // page, so only the map's own currency bar shows.
    AddImage(CreateStretched("Backdrop", dialog->transform()), "Sprites/UI/Frame/backdrop", true)
        ->SetRaycastTarget(false);
    fw::GameObject* group =
        CreateCentred("Group", MenuWidgets::PanelPlace(dialog->transform(), pageSize), pageSize);
    dialog->Group = fw::UI::RectOf(group);
    AddImage(group, "Sprites/UI/Frame/backdrop", true);
    fw::GameObject* background = CreateStretched("Background", group->transform());
    fw::UI::RectOf(background)->SetSizeDelta(at.Vec2("backgroundInset"));
    dialog->Background = AddImage(background, "Sprites/Battle/Map0/sky", false);
    dialog->Background->SetRaycastTarget(false);
    // Each map shows its own land: the sky and hills of its battlefields.
    for (int map = 0; map < kMaps; ++map)
        dialog->MapPictures.push_back(
            fw::Resources::LoadSprite("Sprites/Battle/Map" + std::to_string(map) + "/sky"));

    const glm::vec2 dotSize = at.Vec2("pathDotSize");
    for (int i = 0; i + 1 < kStages; ++i) {
        const glm::vec2 from = stages[i];
        const glm::vec2 to = stages[i + 1];
        for (int dot = 1; dot < 4; ++dot) {
            MenuWidgets::Picture("PathDot", group->transform(), dotSize, glm::mix(from, to, dot / 4.0f),
                                 "Sprites/UI/WorldMap/path_dot");
        }
    }
    for (int i = 0; i < kStages; ++i)
        dialog->StageItems.emplace_back(BuildStage(group->transform(), at, stages[i], i));

    // Right of centre, leaving the top-left to the currency bar.
    const glm::vec2 titlePosition = at.Vec2("titlePosition");
    const glm::vec2 ribbonSize = at.Vec2("ribbonSize");
    MenuWidgets::Picture("Ribbon", group->transform(), ribbonSize, titlePosition,
                         "Sprites/UI/Panel/ribbon_gold", true);
    dialog->TextMapName = MenuWidgets::Label(
        "TextMapName", group->transform(), ribbonSize, titlePosition + glm::vec2(0, at.Number("titleRaise")),
        at.Text("mapName"), at.Integer("mapNameFont"), MenuWidgets::Ink());
    dialog->TextMapName->SetBold(true);
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);
    dialog->ButtonExit = MenuWidgets::IconButton("ButtonExit", group->transform(), at.Number("exitSize"),
                                                 at.Vec2("exitPosition"), "red", "close");
    const float pageButton = at.Number("pageButtonSize");
    const float pageButtonX = at.Number("pageButtonX");
    dialog->ButtonBack = MenuWidgets::IconButton("ButtonBack", group->transform(), pageButton,
                                                 {-pageButtonX, 0.0f}, "orange", "back");
    dialog->ButtonNext = MenuWidgets::IconButton("ButtonNext", group->transform(), pageButton,
                                                 {pageButtonX, 0.0f}, "orange", "next");
    dialog->ButtonContinue = MenuWidgets::LabelButton(
        "ButtonContinue", group->transform(), at.Vec2("continueSize"), at.Vec2("continuePosition"), "green",
        at.Text("continueText"), at.Integer("continueFont"));
    return dialog->gameObject();
}
}  // namespace

void DialogWorldMapTemplate::Register() { fw::Templates::Register(kTemplate, BuildWorldMap); }

}  // namespace fletchwold
