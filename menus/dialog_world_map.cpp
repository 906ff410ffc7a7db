/*
 * Pages through the maps of ten stages and leads from a chosen stage to the stage-start dialog.
 * Show picks the map of the furthest unlocked stage, and SetMapInfo redraws everything that
 * depends on MapId; the paging buttons go through it as well. PickStage refuses locked stages,
 * while Continue goes straight to the furthest unlocked one. Both hide the map before the next
 * dialog opens.
 */
#include "menus/dialog_world_map.h"

#include "core/data_manager.h"
#include "core/game_controller.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_start_game.h"
#include "menus/menu_services.h"
#include "menus/stage_item.h"

namespace fletchwold {

namespace {
// Map indices run from 0 to this value, which also bounds the lookup in TextData::MAP_NAME.
constexpr int kLastMap = 9;

void SetVisible(const fw::Ref<fw::Button>& button, bool visible) {
    if (button) button->gameObject()->SetActive(visible);
}

void ShowStartGame(int stage) {
    if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogStartGame()->Show(stage);
}
}  // namespace

fletchwold::DialogWorldMap* DialogManager::DialogWorldMap() { return Dialog(_dialogWorldMap, WorldPrefab); }

void DialogWorldMap::Awake() {
    Popup::Awake();
    fw::Ref<DialogWorldMap> self(this);
    if (ButtonExit)
        ButtonExit->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonNext)
        ButtonNext->onClick().AddListener([self] {
            // The range is tested again at the click, so paging cannot leave 0 to kLastMap even if
            // the button is still visible.
            if (self && self->MapId < kLastMap) self->SetMapInfo(self->MapId + 1);
        });
    if (ButtonBack)
        ButtonBack->onClick().AddListener([self] {
            if (self && self->MapId > 0) self->SetMapInfo(self->MapId - 1);
        });
    if (ButtonContinue)
        ButtonContinue->onClick().AddListener([self] {
            if (!self) return;
            self->Hide();
            ShowStartGame(DataManager::Instance().GetLastStage());
        });
    for (const fw::Ref<StageItem>& item : StageItems) {
        // An empty slot, or an item without a button, is skipped and gets no listener.
        if (!item || !item->Button) continue;
        fw::Ref<StageItem> picked = item;
        item->Button->onClick().AddListener([self, picked] {
            if (self && picked) self->PickStage(*picked);
        });
    }
}

void DialogWorldMap::PickStage(const StageItem& item) {
    const int stage = item.Stage();
    // The furthest unlocked stage itself may be picked: with last stage 12, stage 12 opens and
    // stage 13 gives the toast. The map stays open after a refusal.
    if (DataManager::Instance().GetLastStage() < stage) {
        ToastSink::Show(TextData::UNLOCK_LEVEL);
        return;
    }
    Hide();
    ShowStartGame(stage);
}

void DialogWorldMap::Show() {
    Popup::Show();
    // Stages are numbered across all maps, ten to a map: last stage 37 gives map 3.
    MapId = DataManager::Instance().GetLastStage() / 10;
    SetMapInfo(MapId);
    MenuServices::ShowBanner(MenuServices::BannerPosition::BottomLeft);
}

void DialogWorldMap::SetMapInfo(int mapId) {
    MapId = mapId;
    const int lastStage = DataManager::Instance().GetLastStage();
    for (const fw::Ref<StageItem>& item : StageItems) {
        if (!item) continue;
        // Runs before the focus test so that Stage() is read after the item has been given this
        // map. On a map without the furthest unlocked stage, the comparison leaves the focus
        // pictures off.
        item->InitInfo(MapId);
        if (item->ImageFocus) item->ImageFocus->gameObject()->SetActive(lastStage == item->Stage());
    }
    SetVisible(ButtonNext, MapId < kLastMap);
    SetVisible(ButtonBack, MapId > 0);
    if (TextMapName && MapId >= 0 && MapId <= kLastMap) TextMapName->SetText(TextData::MAP_NAME[MapId]);
    // With no picture for this map, the Background keeps the sprite it had.
    if (Background && MapId >= 0 && MapId < static_cast<int>(MapPictures.size()) && MapPictures[MapId])
        Background->SetSprite(MapPictures[MapId]);
}

void DialogWorldMap::Inspect(fw::InspectWriter& out) const { out.Field("MapId", MapId); }

}  // namespace fletchwold
