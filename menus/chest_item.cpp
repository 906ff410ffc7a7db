/*
 * Runs one chest offer of the shop, switching between a free opening for an advertisement and a
 * purchase. The saved moment of the last free opening decides which button shows: CheckFreeBox
 * compares it with FreeTime and writes the countdown. A watched advertisement restarts that wait,
 * while a purchase leaves it alone. Both ways end in the same chest dialog. Writing the price with
 * InitInfo and refreshing the countdown are up to the caller.
 */
#include "menus/chest_item.h"

#include "core/data_manager.h"
#include "core/format_util.h"
#include "core/game_controller.h"
#include "core/moment.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialog_manager.h"
#include "menus/dialog_open_chest.h"
#include "menus/menu_services.h"

namespace fletchwold {

namespace {
constexpr int kCommon = 0;
constexpr int kRare = 1;
constexpr double kTicksPerSecond = 10'000'000.0;
constexpr int64_t kNotStarted = -1;

const char* AdvertisementEvent(int type) {
    switch (type) {
        case kCommon:
            return "watch_ad_chest_common";
        case kRare:
            return "watch_ad_chest_rare";
        default:
            return "watch_ad_chest_legend";
    }
}

void OpenChest(int type) {
    if (auto* dialogs = GameController::DialogManager.Get()) dialogs->DialogOpenChest()->Show(type);
}
}  // namespace

// Returns a reference into the saved game, so assigning to it changes the saved value directly.
int64_t& ChestItem::SavedTime() const {
    DataGame& game = Preference::Instance().DataGame;
    switch (Type) {
        case kCommon:
            return game.TimeOpenNormalBox;
        case kRare:
            return game.TimeOpenRareBox;
        default:
            return game.TimeOpenLegendBox;
    }
}

int ChestItem::CurrentPrice() const {
    return Type == kCommon ? DataManager::Instance().GetGoldLv(Price) : Price;
}

void ChestItem::Awake() {
    fw::Ref<ChestItem> self(this);
    if (ButtonFree)
        ButtonFree->onClick().AddListener([self] {
            if (self) self->OpenForAdvertisement();
        });
    if (ButtonBuy)
        ButtonBuy->onClick().AddListener([self] {
            if (self) self->Buy();
        });
}

void ChestItem::InitInfo() {
    if (TextPrice) TextPrice->SetText(std::to_string(CurrentPrice()));
}

double ChestItem::SecondsSince(int64_t time) {
    return static_cast<double>(Moment::LocalNow() - Moment::DecodeTagged(time)) / kTicksPerSecond;
}

bool ChestItem::IsFreeBoxAvailable(int64_t time) const {
    // 0 and -1 are markers, not moments, and must be sorted out before SecondsSince decodes the
    // time.
    if (time == 0) return true;
    if (time == kNotStarted) return false;
    return SecondsSince(time) >= static_cast<double>(FreeTime);
}

void ChestItem::CheckFreeBox(int64_t time) {
    const bool free = IsFreeBoxAvailable(time);
    if (ButtonFree) ButtonFree->gameObject()->SetActive(free);
    if (ButtonBuy) ButtonBuy->gameObject()->SetActive(!free);
    if (!TextTime) return;
    if (free) {
        TextTime->SetText("");
        return;
    }
    // A wait not yet started shows its full length. The other marker, 0, counts as free and has
    // already returned above.
    const double elapsed = time == kNotStarted ? 0.0 : SecondsSince(time);
    // With FreeTime at 3600 and 10.5 s elapsed, 3589.5 becomes 3589. During the last second it
    // reads 0 while the chest is not free yet.
    const auto left = static_cast<int64_t>(static_cast<double>(FreeTime) - elapsed);  // cut towards zero
    // The placeholder takes a formatted duration, not a number, so it is replaced here.
    const std::string& pattern = TextData::TIME_FREE_BOX;
    // The text must contain {0}; the 3 added below skips those three characters.
    const size_t at = pattern.find("{0}");
    TextTime->SetText(pattern.substr(0, at) + FormatUtil::FormatTime(left, false) + pattern.substr(at + 3));
}

void ChestItem::OpenForAdvertisement() {
    fw::Ref<ChestItem> self(this);
    MenuServices::ShowRewarded([self] {
        // The tile may have gone while the advertisement was showing; then nothing is recorded or
        // opened.
        if (!self) return;
        int64_t& saved = self->SavedTime();
        // Stored before CheckFreeBox, which then counts the new wait from this moment.
        saved = Moment::TaggedNow();
        self->CheckFreeBox(saved);
        MenuServices::LogEvent(AdvertisementEvent(self->Type));
        OpenChest(self->Type);
    });
}

void ChestItem::Buy() {
    // Gold is charged at the scaled price, gems at the plain one, and the chest opens only if the
    // payment went through.
    const bool paid = Type == kCommon ? DataManager::Instance().SpentGold(CurrentPrice())
                                      : DataManager::Instance().SpentGem(Price);
    if (paid) OpenChest(Type);
}

void ChestItem::Inspect(fw::InspectWriter& out) const {
    out.Field("Type", Type);
    out.Field("Price", CurrentPrice());
    out.Field("SavedTime", static_cast<long long>(SavedTime()));
}

}  // namespace fletchwold
