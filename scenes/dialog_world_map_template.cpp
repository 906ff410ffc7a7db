#include "scenes/dialog_world_map_template.h"

#include <array>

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
#include "scenes/ui_builder.h"

namespace fletchwold {

namespace {
struct WorldMapLayout {
    glm::vec2 pageSize{2100.0f, 1180.0f};
    /// Right of centre, leaving the top-left to the currency bar.
    glm::vec2 titlePosition{270.0f, 500.0f};
    glm::vec2 ribbonSize{560.0f, 130.0f};
    glm::vec2 exitPosition{980.0f, 500.0f};
    float pageButton = 130.0f;
    float pageButtonX = 960.0f;
    glm::vec2 continueSize{420.0f, 120.0f};
    glm::vec2 continuePosition{0.0f, -500.0f};
    float stageSize = 150.0f;
    /// Below the gold ring at the height of its pulse, so the furthest stage's stars stand clear of it.
    float starsY = -132.0f;
    /// The winding path of the ten stages, from the map's centre.
    std::array<glm::vec2, 10> stages{{{-760, -300},
                                      {-560, -120},
                                      {-380, -300},
                                      {-180, -140},
                                      {0, 60},
                                      {200, -120},
                                      {380, 40},
                                      {560, 220},
                                      {740, 40},
                                      {800, 300}}};
    int maps = 10;
    /// The last stage of every map has a boss.
    const char* lastStageLabel = "BOSS";
};

StageItem* BuildStage(fw::Transform* parent, const WorldMapLayout& layout, int id) {
    const std::string name = "StageItems[" + std::to_string(id) + "]";
    fw::GameObject* root = CreateCentred(name, parent, glm::vec2(layout.stageSize), layout.stages[id]);
    auto* item = root->AddComponent<StageItem>();
    item->Id = id;
    item->StarNormal = fw::Resources::LoadSprite("Sprites/UI/Star/on");
    item->StarBlack = fw::Resources::LoadSprite("Sprites/UI/Star/off");
    // The furthest stage sits in a gold ring whose star circles it.
    item->ImageFocus =
        MenuWidgets::Picture("ImageFocus", root->transform(), glm::vec2(layout.stageSize * 1.3f),
                             {0.0f, 0.0f}, "Sprites/UI/WorldMap/stage_current");
    auto* pulse = item->ImageFocus->gameObject()->AddComponent<YoyoScaleObject>();
    pulse->ScaleTo = 1.12f;
    pulse->TimeScale = 0.6f;
    fw::GameObject* button = CreateCentred("Button", root->transform(), glm::vec2(layout.stageSize));
    fw::Image* face = AddImage(button, "Sprites/UI/WorldMap/stage_open", false);
    item->ImageStage = face;
    item->StageOpen = face->sprite();
    item->StageLocked = fw::Resources::LoadSprite("Sprites/UI/WorldMap/stage_locked");
    item->Button = button->AddComponent<fw::Button>();
    item->Button->SetTargetGraphic(face);
    item->TextStage = MenuWidgets::Label("TextStage", button->transform(), {160.0f, 60.0f}, {0.0f, 4.0f},
                                         id == 9 ? layout.lastStageLabel : "", 40);
    item->TextStage->SetBold(true);
    item->ImageStars =
        MenuWidgets::Stars("ImageStars", root->transform(), 3, 52.0f, {0.0f, layout.starsY}, false);
    return item;
}

fw::GameObject* BuildWorldMap(fw::Transform* parent) {
    const WorldMapLayout layout;
    auto* dialog = CreateDialogRoot<DialogWorldMap>("DialogWorldMap", parent, MenuWidgets::Dimmer());
    // The map takes the whole screen: an opaque backdrop hides the menu (its bar and buttons) around the
    // page, so only the map's own currency bar shows.
    AddImage(CreateStretched("Backdrop", dialog->transform()), "Sprites/UI/Frame/backdrop", true)
        ->SetRaycastTarget(false);
    fw::GameObject* group = CreateCentred(
        "Group", MenuWidgets::PanelPlace(dialog->transform(), layout.pageSize), layout.pageSize);
    dialog->Group = fw::UI::RectOf(group);
    AddImage(group, "Sprites/UI/Frame/backdrop", true);
    fw::GameObject* background = CreateStretched("Background", group->transform());
    fw::UI::RectOf(background)->SetSizeDelta({-40.0f, -40.0f});
    dialog->Background = AddImage(background, "Sprites/Battle/Map0/sky", false);
    dialog->Background->SetRaycastTarget(false);
    // Each map shows its own land: the sky and hills of its battlefields.
    for (int map = 0; map < layout.maps; ++map)
        dialog->MapPictures.push_back(
            fw::Resources::LoadSprite("Sprites/Battle/Map" + std::to_string(map) + "/sky"));

    for (int i = 0; i + 1 < 10; ++i) {
        const glm::vec2 from = layout.stages[i];
        const glm::vec2 to = layout.stages[i + 1];
        for (int dot = 1; dot < 4; ++dot) {
            MenuWidgets::Picture("PathDot", group->transform(), {24.0f, 24.0f},
                                 glm::mix(from, to, dot / 4.0f), "Sprites/UI/WorldMap/path_dot");
        }
    }
    for (int i = 0; i < 10; ++i) dialog->StageItems.emplace_back(BuildStage(group->transform(), layout, i));

    MenuWidgets::Picture("Ribbon", group->transform(), layout.ribbonSize, layout.titlePosition,
                         "Sprites/UI/Panel/ribbon_gold", true);
    dialog->TextMapName =
        MenuWidgets::Label("TextMapName", group->transform(), layout.ribbonSize,
                           layout.titlePosition + glm::vec2(0, 8), "MAP 1", 56, MenuWidgets::Ink());
    dialog->TextMapName->SetBold(true);
    dialog->BalanceGroup = MenuWidgets::CornerBalance(dialog->transform(), false);
    dialog->ButtonExit = MenuWidgets::IconButton("ButtonExit", group->transform(), 110.0f,
                                                 layout.exitPosition, "red", "close");
    dialog->ButtonBack = MenuWidgets::IconButton("ButtonBack", group->transform(), layout.pageButton,
                                                 {-layout.pageButtonX, 0.0f}, "orange", "back");
    dialog->ButtonNext = MenuWidgets::IconButton("ButtonNext", group->transform(), layout.pageButton,
                                                 {layout.pageButtonX, 0.0f}, "orange", "next");
    dialog->ButtonContinue =
        MenuWidgets::LabelButton("ButtonContinue", group->transform(), layout.continueSize,
                                 layout.continuePosition, "green", "CONTINUE", 46);
    return dialog->gameObject();
}
}  // namespace

void DialogWorldMapTemplate::Register() { fw::Templates::Register("Prefabs/DialogWorldMap", BuildWorldMap); }

}  // namespace fletchwold
