/*
 * Shows the player's gold, gems and energy, and regenerates energy from the device clock. Both the
 * amounts and the moment the current energy interval began live in the saved player data, so every
 * bar works on the same values. Each frame runs CheckEnergy and moves the gold and gem counts on,
 * while the energy number is rewritten once a second. UpdateBalancing brings the texts up to date
 * at once for callers that can't wait for that.
 */
#include "menus/balance_group.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/data_manager.h"
#include "core/format_util.h"
#include "core/game_controller.h"
#include "core/moment.h"
#include "core/preference.h"
#include "engine/app/time.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_more_energy.h"
#include "menus/dialog_shop.h"

namespace fletchwold {

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr float kRefreshInterval = 1.0f;

void SetText(const fw::Ref<fw::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

PlayerInfo& Player() { return Preference::Instance().DataGame.PlayerInfo; }
}  // namespace

void BalanceGroup::OnEnable() {
    _time = kRefreshInterval;
    // A bar coming on screen shows what is stored; only what is earned while it shows counts up.
    _gold.Snap(Player().Gold);
    _gem.Snap(Player().Gem);
}

void BalanceGroup::Start() {
    if (ButtonGold)
        ButtonGold->onClick().AddListener([] {
            // The dialogs are looked up at the click, so the bar may start before their manager
            // exists.
            if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogShop()->Show();
        });
    if (ButtonGem)
        ButtonGem->onClick().AddListener([] {
            if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogShop()->Show();
        });
    if (ButtonEnergy)
        ButtonEnergy->onClick().AddListener([] {
            if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogMoreEnergy()->Show();
        });
}

void BalanceGroup::Update() {
    _time += fw::Time::deltaTime();
    if (_time >= kRefreshInterval) {
        _time = 0.0f;
        if (Player().Energy < DataManager::MaxEnergy) {
            CheckEnergy();
        } else {
            ShowCountdown("");
        }
        UpdateEnergy();
    }
    // Runs every frame so that a point is credited and the countdown moves as soon as the clock
    // allows.
    CheckEnergy();
    // The count runs on game time, as the coins it follows fly.
    CountCurrencies(fw::Time::deltaTime());
}

void BalanceGroup::CountCurrencies(float seconds) {
    SetText(TextGold, FormatUtil::FormatMoney(_gold.Step(Player().Gold, seconds)));
    SetText(TextGem, FormatUtil::FormatMoney(_gem.Step(Player().Gem, seconds)));
}

void BalanceGroup::UpdateEnergy() {
    SetText(TextEnergy, std::to_string(Player().Energy) + "/" + std::to_string(DataManager::MaxEnergy));
}

void BalanceGroup::CheckEnergy() {
    PlayerInfo& player = Player();
    // Zero means the clock has never run: the player starts with full energy.
    if (player.TimeEnergy == 0) {
        player.Energy = DataManager::MaxEnergy;
        player.TimeEnergy = Moment::TaggedNow();
    }
    // Decoded whatever its top bits hold (a plain tick count too); only a moment past the calendar's
    // end cannot be read, and restarts the clock now.
    const std::optional<int64_t> decoded = Moment::TryDecodeTagged(player.TimeEnergy);
    if (!decoded) {
        player.TimeEnergy = Moment::TaggedNow();
        return;
    }
    const int64_t now = Moment::LocalNow();
    const int64_t since = *decoded;
    // Whole seconds only: a part of an interval already run stays counted in TimeEnergy.
    const int64_t elapsed = std::max<int64_t>(now - since, 0) / kTicksPerSecond;
    // A clock set back gives an elapsed time of 0, so no energy is taken away.
    const int64_t gained = elapsed / SecondsPerEnergy;
    const int64_t energy = std::min<int64_t>(player.Energy + gained, DataManager::MaxEnergy);
    player.Energy = static_cast<int>(std::max<int64_t>(energy, 0));
    // After 400 s two points are gained and the start moves on by 360 s, leaving 40 s towards the
    // next point. It moves even when the maximum swallowed the points, so time spent at full
    // energy isn't saved up.
    const int64_t start = since + gained * SecondsPerEnergy * kTicksPerSecond;
    player.TimeEnergy = Moment::EncodeTagged(start);

    if (player.Energy >= DataManager::MaxEnergy) {
        ShowCountdown("");
        return;
    }
    const double runSeconds = static_cast<double>(now - start) / kTicksPerSecond;
    // With 40.5 s run, 139.5 s remain and 139 is shown.
    const auto left = static_cast<int64_t>(SecondsPerEnergy - runSeconds);  // cut towards zero
    ShowCountdown(FormatUtil::FormatTime(left, false));
}

void BalanceGroup::ShowCountdown(const std::string& text) {
    SetText(TextEnergyTime, text);
    if (EnergyTimeBack) EnergyTimeBack->SetActive(!text.empty());
}

void BalanceGroup::UpdateBalancing() {
    // Must come before UpdateEnergy, so that the number includes points gained just now.
    CheckEnergy();
    // Zero seconds redraws without advancing a running count; a fall in the stored value still
    // shows at once.
    CountCurrencies(0.0f);
    UpdateEnergy();
}

void BalanceGroup::Inspect(fw::InspectWriter& out) const {
    // Reports the stored amounts, which can be ahead of the numbers still counting up on screen.
    const PlayerInfo& player = Preference::Instance().DataGame.PlayerInfo;
    out.Field("Gold", player.Gold);
    out.Field("Gem", player.Gem);
    out.Field("Energy", player.Energy);
    out.Field("TimeEnergyText", TextEnergyTime ? TextEnergyTime->text() : std::string());
}

}  // namespace fletchwold
