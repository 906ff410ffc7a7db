/*
 * Runs the prize spin: one free spin per showing and, after the first stage, one more for an
 * advertisement. Show rolls the prizes onto the tiles, and Spin then moves a highlight across
 * random tiles, lets Result settle the winner, credits it and displays it. _isAdSpin tells the two
 * spins apart, which affects both the winner and whether another spin is offered. Hide passes
 * control on to the battle's result dialog.
 */
#include "menus/dialog_spin.h"

#include <memory>

#include "core/data_manager.h"
#include "core/data_resources.h"
#include "core/game_controller.h"
#include "core/preference.h"
#include "core/property_info.h"
#include "core/text_data.h"
#include "engine/app/random.h"
#include "engine/object/game_object.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "menus/dialog_game_over.h"
#include "menus/dialog_manager.h"
#include "menus/menu_services.h"
#include "menus/pop_effect.h"
#include "menus/screen_manager.h"
#include "menus/spin_item.h"

namespace fletchwold {

namespace {
// The item tiles' stars: all 0 below last stage 4, then 0 .. 1, and 0 .. 2 from last stage 20.
constexpr int kLastStageOfPlainItems = 4;
constexpr int kLastStageOfBetterItems = 20;

// The early stages whose free spin always gives an item.
constexpr int kArmorStage = 2;
constexpr int kBowStage = 4;

// The panel's slide up to its short height once the spins are over.
constexpr float kPanelFitSeconds = 0.25f;

// Step k waits 0.1 + 0.02 * k seconds, so k = 0 gives 0.1 s and k = 5 gives 0.2 s, and the
// highlight slows down as it goes.
constexpr float kFirstStepSeconds = 0.1f;
constexpr float kStepSlowdown = 0.02f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;

// Base amounts for tiles 0, 1 and 2; GetGoldLv turns each into the amount the tile carries.
const std::array<int, 3> kGoldTiles = {100, 150, 200};

void SetShown(const fw::Ref<fw::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

int Stage() { return DataManager::Instance().MatchData.Stage; }
}  // namespace

fletchwold::DialogSpin* DialogManager::DialogSpin() { return Dialog(_dialogSpin, SpinPrefab); }

void DialogSpin::Awake() {
    Popup::Awake();
    // Taken before FitPanel can shrink the panel, since this is the height it restores.
    if (PanelBack) _panelHeight = PanelBack->sizeDelta().y;
    fw::Ref<DialogSpin> self(this);
    if (ButtonClose)
        ButtonClose->onClick().AddListener([self] {
            if (self) self->Hide();
        });
    if (ButtonSpin)
        ButtonSpin->onClick().AddListener([self] {
            if (self) self->StartFreeSpin();
        });
    if (ButtonSpinAds)
        ButtonSpinAds->onClick().AddListener([self] {
            if (self) self->WatchAdvertisement();
        });
}

SpinItem* DialogSpin::Tile(int index) const {
    // Callers pass -1 for "no tile", so an index out of range is an expected input and yields
    // null.
    if (index < 0 || index >= static_cast<int>(SpinItems.size())) return nullptr;
    return SpinItems[index].Get();
}

void DialogSpin::Show() {
    Popup::Show();
    FitPanel(true);
    _isAdSpin = false;
    _lastResult = -1;
    // Each showing puts new items on the tiles, so a first win must count as first again and keep
    // the tile's own id.
    _creditedItems.clear();
    for (const fw::Ref<SpinItem>& tile : SpinItems) {
        if (tile) tile->SetFocus(false);
    }

    DataManager& data = DataManager::Instance();
    const int lastStage = data.GetLastStage();
    // Drawn separately, in this order: armor, bow, ring.
    const auto star = [lastStage] {
        if (lastStage < kLastStageOfPlainItems) return 0;
        // The upper bound is exclusive: 3 allows 0, 1 or 2 stars, and 2 allows 0 or 1.
        return fw::Random::Range(0, lastStage >= kLastStageOfBetterItems ? 3 : 2);
    };
    const std::array<std::pair<int, PropertyType>, 3> items = {
        {{ArmorTile, PropertyType::ARMOR}, {BowTile, PropertyType::BOW}, {RingTile, PropertyType::RING}}};
    for (const auto& [index, type] : items) {
        // The stars and the property are drawn before the tile is looked up, so a missing tile
        // does not alter the draws for the items after it.
        const int stars = star();
        CharacterProperty property = data.CreateProperty(type, stars);
        if (SpinItem* tile = Tile(index)) tile->SetInfo(property);
    }
    for (int i = 0; i < static_cast<int>(kGoldTiles.size()); ++i) {
        if (SpinItem* tile = Tile(i)) tile->SetInfo(SpinType::GOLD, data.GetGoldLv(kGoldTiles[i]));
    }

    ShowWon(-1);
    SetShown(ButtonSpin, true);
    SetShown(ButtonSpinAds, false);
    SetShown(ButtonClose, false);
    if (Stage() > 0) MenuServices::ShowBanner(MenuServices::BannerPosition::Bottom);
}

void DialogSpin::Hide() {
    Popup::Hide();
    // Closed because the battle scene is being left: its result belongs to the battle that is going.
    const ScreenManager* screens = GameController::ScreenManager.Get();
    if (!PlayController() || (screens && screens->switching())) return;
    if (auto* dialogs = GameController::DialogManager.Get()) {
        if (fletchwold::DialogGameOver* result = dialogs->DialogGameOver()) result->Show();
    }
}

// Picks evenly among the tiles other than the excluded one. With 6 tiles and tile 2 excluded, the
// candidates are 0, 1, 3, 4 and 5, so drawing position 2 gives tile 3. Passing -1 excludes
// nothing, and -1 comes back when no candidate is left.
int DialogSpin::RandomUnlock(int excetpId) const {
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(SpinItems.size()); ++i) {
        if (i != excetpId) open.push_back(i);
    }
    if (open.empty()) return -1;
    return open[static_cast<size_t>(fw::Random::Range(0, static_cast<int>(open.size())))];
}

void DialogSpin::StartFreeSpin() {
    // Hidden before the routine starts, so a second click cannot run two free spins at once.
    SetShown(ButtonSpin, false);
    StartRoutine(Spin());
}

void DialogSpin::WatchAdvertisement() {
    fw::Ref<DialogSpin> self(this);
    MenuServices::ShowRewarded([self] {
        // A second reward, or one for a popup that has closed meanwhile, spins nothing.
        if (!self || self->_isAdSpin || !self->gameObject()->activeSelf()) return;
        // Must be set before Spin starts, because Spin reads it through Result and when deciding
        // on a further offer. It also turns away a repeated reward.
        self->_isAdSpin = true;
        SetShown(self->ButtonSpinAds, false);
        SetShown(self->ButtonClose, false);
        self->StartRoutine(self->Spin());
        MenuServices::LogEvent("watch_ad_spin");
    });
}

fw::Routine DialogSpin::Spin() {
    ShowWon(-1);
    for (const fw::Ref<SpinItem>& tile : SpinItems) {
        if (tile) tile->SetFocus(false);
    }
    int previous = -1;
    for (int k = 0; k < SpinSteps; ++k) {
        // Excluding the previous tile makes the highlight move on every step. With a single tile,
        // the second step finds no candidate and the loop ends.
        const int picked = RandomUnlock(previous);
        if (picked < 0) break;
        if (SpinItem* tile = Tile(picked)) tile->SetFocus(true);
        co_await fw::WaitForSeconds{kFirstStepSeconds + kStepSlowdown * static_cast<float>(k)};
        MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_COIN_BONUS);
        if (SpinItem* tile = Tile(picked)) tile->SetFocus(false);
        previous = picked;
    }
    // The last highlighted tile is the draw; the extra random pick is used only when no step
    // highlighted one. Result may still replace it.
    const int result = Result(previous >= 0 ? previous : RandomUnlock(-1));
    _lastResult = result;
    if (SpinItem* tile = Tile(result)) {
        // Two yoyo loops grow the tile and bring it back to its former scale.
        fw::DOScale(tile->transform(), kPulseScale, kPulseSeconds).SetLoops(2, fw::LoopType::Yoyo);
        tile->SetFocus(true);
    }
    MenuServices::PlayVibrate();
    // Nothing below waits, so the prize is credited in the same run that reveals the close button,
    // and closing cannot come in between.
    SetShown(ButtonClose, true);
    // True only after a free spin beyond stage 0. After the advertised spin the button stays
    // hidden and the panel shrinks to fit.
    const bool adSpinOffered = !_isAdSpin && Stage() > 0;
    SetShown(ButtonSpinAds, adSpinOffered);
    FitPanel(adSpinOffered);
    MenuServices::PlayOneShot(DATA_RESOURCES::AUDIO::EFFECT_CARD);
    Credit(result);
    ShowWon(result);
}

std::string DialogSpin::WonText(const SpinItem& tile, int index) {
    SpinType kind = tile.SpinType;
    // For the item tiles the index decides the kind, whatever SpinType the tile holds; Credit
    // likewise goes by index for them.
    if (index == ArmorTile) kind = SpinType::ARMOR;
    if (index == BowTile) kind = SpinType::BOW;
    if (index == RingTile) kind = SpinType::RING;
    const auto at = static_cast<size_t>(kind);
    return at < TextData::SPIN_WON.size() ? TextData::Format(TextData::SPIN_WON[at], {tile.Value}) : "";
}

void DialogSpin::ShowWon(int index) {
    fw::Text* text = TextWon.Get();
    if (!text) return;
    const SpinItem* tile = Tile(index);
    // The text's parent is switched, so whatever surrounds the text disappears with it when there
    // is no prize to show.
    text->transform()->parent()->gameObject()->SetActive(tile != nullptr);
    if (!tile) return;
    text->SetText(WonText(*tile, index));
    PopEffect::Play(text->transform()->parent(), kPulseScale, kPulseSeconds);
}

void DialogSpin::FitPanel(bool full) {
    fw::RectTransform* back = PanelBack.Get();
    // A short height of 0 or less turns resizing off altogether.
    if (back == nullptr || PanelHeightWithoutButtons <= 0.0f) return;
    // A slide still running would go on changing the size set below.
    fw::Tweens::Kill(back);
    const glm::vec2 size(back->sizeDelta().x, full ? _panelHeight : PanelHeightWithoutButtons);
    if (full) {
        back->SetSizeDelta(size);
    } else {
        fw::DOSizeDelta(back, size, kPanelFitSeconds);
    }
}

// Only the free spin is steered. At stage 2 it returns ArmorTile even if the highlight stopped on
// tile 1, while an advertised spin at that stage keeps tile 1.
int DialogSpin::Result(int drawn) const {
    if (_isAdSpin) return drawn;
    if (Stage() == kArmorStage) return ArmorTile;
    if (Stage() == kBowStage) return BowTile;
    return drawn;
}

void DialogSpin::Credit(int index) {
    SpinItem* tile = Tile(index);
    if (!tile) return;
    DataManager& data = DataManager::Instance();
    // Every index from ArmorTile up is credited as an item, so currency tiles have to stay below
    // it.
    if (index >= ArmorTile) {
        data.ArcherWarning = true;
        auto item = std::make_shared<PropertyInfo>();
        item->CharacterProperty = tile->CharacterProperty;
        item->Rank = tile->CharacterProperty.Star;
        PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
        // The same tile won twice in one showing: the second entry is an item of its own, with its own id.
        if (!_creditedItems.insert(index).second) item->CharacterProperty.Id = player.LastId++;
        player.AddProperty(std::move(item));
        return;
    }
    switch (tile->SpinType) {
        case SpinType::GOLD:
            data.EarnGold(tile->Value);
            break;
        case SpinType::GEM:
            data.EarnGem(tile->Value);
            break;
        case SpinType::MANA:
            data.EarnMana(tile->Value);
            break;
        case SpinType::ENERGY:
            data.EarnEnergy(tile->Value);
            break;
        default:
            break;
    }
}

void DialogSpin::Inspect(fw::InspectWriter& out) const {
    out.Field("IsAdSpin", _isAdSpin);
    out.Field("LastResult", _lastResult);
}

}  // namespace fletchwold
