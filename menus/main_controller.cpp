/*
 * Runs the main menu: its buttons open dialogs, its panels slide in and out, and its warning marks
 * follow stored flags. Start wires the buttons, parks the panels outside and switches the music;
 * OnStageOpen then slides the panels in and refreshes the balances, outfit and offer button.
 * OnPlay reverses the slide and opens the battle when it ends. Update copies the warning flags to
 * their pictures, so code that changes a flag need not notify the menu.
 */
#include "menus/main_controller.h"

#include "battle/player_ui.h"
#include "battle/prefab_controller.h"
#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "menus/balance_group.h"
#include "menus/dialog_armor.h"
#include "menus/dialog_craft.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_offer.h"
#include "menus/dialog_setting.h"
#include "menus/dialog_shop.h"
#include "menus/dialog_tower.h"
#include "menus/dialog_world_map.h"
#include "menus/menu_services.h"
#include "menus/screen_manager.h"

namespace fletchwold {

namespace {
constexpr float kWingAngle = 10.0f;
constexpr float kWingTime = 2.0f;
constexpr float kSlideTime = 0.3f;
constexpr float kPlaySlideDelay = 0.2f;
// Equal to DialogStartGame::EnergyPerBattle but defined separately, so a change to the battle's
// cost has to be made in both places.
constexpr int kPlayEnergy = 3;

// An empty Ref counts as width 0, which lets the position formulas below run without their own
// checks; Height does the same.
float Width(const fw::Ref<fw::RectTransform>& rect) { return rect ? rect->rect().width : 0.0f; }
float Height(const fw::Ref<fw::RectTransform>& rect) { return rect ? rect->rect().height : 0.0f; }

void Rock(const fw::Ref<fw::Image>& wing, float angle) {
    if (wing)
        fw::DOLocalRotate(wing->transform(), {0.0f, 0.0f, angle}, kWingTime).SetLoops(-1, fw::LoopType::Yoyo);
}

DialogManager* Dialogs() { return GameController::DialogManager.Get(); }

void OnClick(const fw::Ref<fw::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

void SetVisible(const fw::Ref<fw::Image>& image, bool visible) {
    // Called from Update, so SetActive is limited to real changes of state.
    if (image && image->gameObject()->activeSelf() != visible) image->gameObject()->SetActive(visible);
}
}  // namespace

// Searches the current world and gives null when it holds no MainController; DialogStartGame uses
// that to decide how to leave.
MainController* MainController::Current() { return fw::World::Current().FindObjectOfType<MainController>(); }

void MainController::Start() {
    Rock(ImageWing1, -kWingAngle);
    Rock(ImageWing2, kWingAngle);
    AttachButtons();
    HidePanels();
    // The battle music is stopped before the menu loop starts, so the two do not overlap.
    MenuServices::StopBackgroundMusic(DATA_RESOURCES::AUDIO::PLAY_BACKGROUND);
    MenuServices::PlayLoop(DATA_RESOURCES::AUDIO::MENU_BACKGROUND);
}

void MainController::AttachButtons() {
    OnClick(ButtonCamPaign, [] {
        if (auto* dialogs = Dialogs()) dialogs->DialogWorldMap()->Show();
    });
    OnClick(Button2Players, [] { ToastSink::Show(TextData::COMING_SOON); });
    OnClick(ButtonShop, [] {
        // Cleared on the click itself, whether or not a dialog manager is there to open the shop.
        Preference::Instance().DataGame.ShopWarning = false;
        if (auto* dialogs = Dialogs()) dialogs->DialogShop()->Show();
    });
    const auto openArmor = [] {
        if (auto* dialogs = Dialogs()) dialogs->DialogArmor()->Show();
        // Cleared after Show, so the armor dialog opens while the flag still has its old value.
        DataManager::Instance().ArcherWarning = false;
    };
    OnClick(ButtonArmor, openArmor);
    OnClick(ButtonArmor2, openArmor);
    OnClick(ButtonTower, [] {
        if (auto* dialogs = Dialogs()) dialogs->DialogTower()->Show();
    });
    OnClick(ButtonCraft, [] {
        if (auto* dialogs = Dialogs()) dialogs->DialogCraft()->Show();
    });
    OnClick(ButtonOffer, [] {
        MenuServices::LogEvent("show_offer");
        if (auto* dialogs = Dialogs()) dialogs->DialogOffer()->Show();
    });
    OnClick(ButtonSetting, [] {
        if (auto* dialogs = Dialogs()) dialogs->DialogSetting()->Show();
    });
}

// The column hangs from the group's right edge: shown, it ends there; hidden, it starts half the group's
// width beyond it.
float MainController::RightHiddenX() const { return 0.5f * Width(GroupT) - 0.5f * Width(RightT); }
// The shown and hidden positions lie half the group's width apart: a group 1000 wide with a column
// 200 wide gives -100 shown and 400 hidden.
float MainController::RightShownX() const { return -0.5f * Width(RightT); }

void MainController::HidePanels() {
    const float topX = TopT ? TopT->anchoredPosition().x : 0.0f;
    // Shown panels rest at y 0, so shifting by the panel's own height moves it just past that
    // place: a top panel 120 high waits at 120, and a bottom one of the same height at -120.
    if (TopT) TopT->SetAnchoredPosition({topX, Height(TopT)});
    if (BotT) BotT->SetAnchoredPosition({topX, -Height(BotT)});
    if (RightT) RightT->SetAnchoredPosition({RightHiddenX(), RightT->anchoredPosition().y});
}

void MainController::OnStageOpen() {
    // Puts the panels back outside first, so the slide has its full distance even if they were
    // already shown.
    HidePanels();
    fw::DOAnchorPosY(TopT.Get(), 0.0f, kSlideTime);
    fw::DOAnchorPosY(BotT.Get(), 0.0f, kSlideTime);
    fw::DOAnchorPosX(RightT.Get(), RightShownX(), kSlideTime);
    InitInfo();
    if (PlayerUI) PlayerUI->SetUpOutFit();
    // The offer button disappears once IsPurchaseOffer is set; the flag is read at each opening of
    // the stage.
    if (ButtonOffer) ButtonOffer->gameObject()->SetActive(!Preference::Instance().DataGame.IsPurchaseOffer);
}

void MainController::InitInfo() {
    if (BalanceGroup) BalanceGroup->UpdateBalancing();
}

// Slides the panels out and then opens the battle. The energy is tested here but not deducted, and
// with less than 3 nothing moves.
void MainController::OnPlay() {
    if (Preference::Instance().DataGame.PlayerInfo.Energy < kPlayEnergy) return;
    if (BalanceGroup) BalanceGroup->UpdateEnergy();
    fw::DOAnchorPosY(TopT.Get(), Height(TopT), kSlideTime)
        .SetEase(fw::Ease::Linear)
        .SetDelay(kPlaySlideDelay)
        .OnComplete([] {
            // The scene change waits for the top panel's tween: 0.2 seconds of delay plus 0.3 of
            // sliding. The other two use the same timing, so they finish with it, and a change to
            // one of them should be made to all three.
            if (auto* screens = GameController::ScreenManager.Get()) {
                screens->OpenStage(ScreenManager::GAME_SCENE::PLAY);
            }
        });
    fw::DOAnchorPosY(BotT.Get(), -Height(BotT), kSlideTime)
        .SetEase(fw::Ease::Linear)
        .SetDelay(kPlaySlideDelay);
    fw::DOAnchorPosX(RightT.Get(), RightHiddenX(), kSlideTime)
        .SetEase(fw::Ease::Linear)
        .SetDelay(kPlaySlideDelay);
    if (ButtonCamPaign) {
        // Blocks further presses of this button during the half second before the scene opens.
        ButtonCamPaign->SetInteractable(false);
        if (auto* effects = GameController::PrefabController.Get()) {
            effects->StartEnergyEffect(kPlayEnergy, ButtonCamPaign->transform()->position());
        }
    }
}

void MainController::Update() {
    SetVisible(ImageWarningArcher, DataManager::Instance().ArcherWarning);
    SetVisible(ImageWarningShop, Preference::Instance().DataGame.ShopWarning);
}

void MainController::Inspect(fw::InspectWriter& out) const {
    out.Field("ArcherWarning", DataManager::Instance().ArcherWarning);
    out.Field("ShopWarning", Preference::Instance().DataGame.ShopWarning);
}

}  // namespace fletchwold
