/*
 * Applies the game's rules to the save that Preference owns: wallet, stage difficulty, prices,
 * daily reset and random draws. Earning and spending go through shared helpers, so overflow and
 * refusal are handled in one place. InitPurchase fills the product list that GetProductInfo
 * searches, so it has to run first. InitDaily relies on the time stored by its previous run.
 */
#include "core/data_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/cut_towards_zero.h"
#include "core/moment.h"
#include "core/preference.h"
#include "core/text_data.h"
#include "core/toast_sink.h"
#include "engine/app/clock.h"
#include "engine/app/random.h"

namespace fletchwold {
namespace {

// Wallet sums stop at the limits of int instead of wrapping around (which would be undefined).
int SaturatedSum(int64_t sum) {
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Widened before adding, so the sum itself cannot overflow: 2,147,483,647 plus 10 stays at
// 2,147,483,647.
void Earn(int& balance, int amount) { balance = SaturatedSum(static_cast<int64_t>(balance) + amount); }

// The one guard of the wallet: a payment larger than the balance is refused, and told to the player
// when there is a refusal text.
bool Spend(int& balance, int amount, const std::string* refusal) {
    // A payment equal to the balance goes through and leaves 0. A refused one changes nothing, so
    // callers must look at the result before handing anything over.
    if (balance < amount) {
        if (refusal != nullptr) ToastSink::Show(*refusal);
        return false;
    }
    balance = SaturatedSum(static_cast<int64_t>(balance) - amount);
    return true;
}

// Looked up on each call instead of being kept, so no reference can outlive a replaced wallet.
PlayerInfo& Wallet() { return Preference::Instance().DataGame.PlayerInfo; }

// Day of the month (1 to 31) of a local tick count in the proleptic Gregorian calendar.
int DayOfMonth(int64_t localTicks) {
    constexpr int64_t kTicksPerDay = fw::Clock::kTicksPerSecond * 86400;
    constexpr int64_t kDaysPer400Years = 146097;
    // Whole days since 0000-03-01: counting from March puts the leap day at the end of each year.
    constexpr int64_t kDaysFromMarchOfYear0 = 306;
    // Division rounds towards zero, so a negative remainder takes off one more day to round down.
    const int64_t days =
        localTicks / kTicksPerDay - (localTicks % kTicksPerDay < 0 ? 1 : 0) + kDaysFromMarchOfYear0;
    const int64_t era = (days >= 0 ? days : days - (kDaysPer400Years - 1)) / kDaysPer400Years;
    const int64_t dayOfEra = days - era * kDaysPer400Years;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counted from March, month lengths repeat in five-month runs of 153 days, which this line and
    // the next encode. Tick 0 gives day 306 of year 0, month 10 (January), and 306 - 306 + 1 = 1.
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    return static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
}

}  // namespace

DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

// The groups of OutFitSort hold the numbers 0 to 12 once each. The other three tables have 13
// entries.
DataManager::DataManager()
    : OutFitSort{{{0, 1, 2}, {3, 4, 5}, {8, 9}, {6, 10}, {7, 11}, {12}}},
      _baseSkillValue{0.05f, 0.01f, 0.01f, 0.0f, 0.0f, 0.05f, 0.05f, 0.05f, 0.02f, 1.0f, 1.0f, 0.05f, 0.1f},
      _skillIncreaseValue{0.0025f, 0.0005f, 0.0005f, 0.0f, 0.0f,    0.0025f, 0.0025f,
                          0.0025f, 0.001f,  0.5f,    0.0f, 0.0025f, 0.0025f},
      _hardLevel{1, 0, 3, 2, 4, 3, 1, 2, 4, 2, 4, 1, 5} {}

void DataManager::EarnGold(int amount) { Earn(Wallet().Gold, amount); }
void DataManager::EarnGem(int amount) { Earn(Wallet().Gem, amount); }
void DataManager::EarnEnergy(int amount) { Earn(Wallet().Energy, amount); }
void DataManager::EarnMana(int amount) { Earn(Wallet().ManaBotle, amount); }

bool DataManager::SpentGold(int amount) { return Spend(Wallet().Gold, amount, &TextData::NOT_ENOUGHT_GOLD); }
bool DataManager::SpentGem(int amount) { return Spend(Wallet().Gem, amount, &TextData::NOT_ENOUGHT_GEM); }
// Passes no text, so a refusal is silent and only the result tells of it.
bool DataManager::SpentEnergy(int amount) { return Spend(Wallet().Energy, amount, nullptr); }

int DataManager::GetLastStage() const {
    int last = 0;
    for (const StageInfo& stage : Preference::Instance().DataGame.ListStages) {
        // The last open entry wins, even after closed ones; with none open the result is 0.
        if (stage.IsOpen) last = stage.Id;
    }
    return last;
}

int DataManager::GetHardLevel(int stage) const {
    // With 13 entries, stage 15 reads index 2 and stage -1 reads index 12.
    const int size = static_cast<int>(_hardLevel.size());
    // A negative stage number wraps like a positive one instead of indexing before the table.
    return _hardLevel[static_cast<size_t>((stage % size + size) % size)];
}

std::array<int, 3> DataManager::GetMissionRequire(int level) const {
    // The first stages ask little whatever their difficulty: they teach the game.
    if (level < 5) return {0, 1, 40};
    // Stage 17 reads difficulty 4 and so gets {0, 4, 50}.
    switch (GetHardLevel(level)) {
        case 0:
        case 1:
            return {0, 2, 40};
        case 2:
        case 3:
            return {0, 3, 40};
        case 4:
            return {0, 4, 50};
        default:
            return {0, 4, 60};
    }
}

int DataManager::GetGoldLv(int gold) const {
    // Both divisions cut first: with last stage 25, 105 gold becomes 105 + 2 x 10 = 125.
    return SaturatedSum(gold + static_cast<int64_t>(GetLastStage() / 10) * (gold / 10));
}

int DataManager::GetTowerHP() const {
    return SaturatedSum(static_cast<int64_t>(Preference::Instance().DataGame.PlayerInfo.TowerLevel) * 4 + 40);
}

// Both upgrade prices are computed in 32-bit float: at some levels a double gives another price.
int DataManager::GetPriceUpgrade(int level, int star) const {
    // For level 3 and star 1 the factor is 1.5 and the base 320, so the price is 480.
    const float factor = (static_cast<float>(star) + 1.0f) * 0.25f + 1.0f;
    const float base = static_cast<float>(40 * static_cast<int64_t>(level) + 200);
    return CutTowardsZero(factor * base);
}

int DataManager::GetPriceUpgradeTower(int level) const {
    // The integer division makes the factor rise once every ten levels. Level 25 gives 1.75 x 1750
    // = 3062.5, cut to 3062.
    const float factor = (static_cast<float>(level / 10) + 1.0f) * 0.25f + 1.0f;
    const float base = static_cast<float>(50 * static_cast<int64_t>(level) + 500);
    return CutTowardsZero(factor * base);
}

int DataManager::GetPriceCraft(int star) const { return SaturatedSum(15 * static_cast<int64_t>(star) + 5); }

void DataManager::InitPurchase() {
    // Assigning replaces the whole list, so a second call adds no duplicates.
    ProductInfo = {
        {0, "fletchwold.package.gem.1", 20, 0.99f},     {1, "fletchwold.package.gem.2", 50, 1.99f},
        {2, "fletchwold.package.gem.3", 125, 4.99f},    {3, "fletchwold.package.gem.4", 300, 9.99f},
        {4, "fletchwold.package.gem.5", 700, 19.99f},   {5, "fletchwold.package.gem.6", 1600, 39.99f},
        {6, "fletchwold.product.starter", 1000, 1.99f}, {7, "fletchwold.product.superoffer", 2000, 4.99f},
    };
}

std::optional<fletchwold::ProductInfo> DataManager::GetProductInfo(const std::string& productId) const {
    for (const fletchwold::ProductInfo& row : ProductInfo) {
        if (row.ProductId == productId) return row;
    }
    return std::nullopt;
}

bool DataManager::NextDay() const {
    const int64_t last = Preference::Instance().DataGame.DailyRewardLastTime();
    if (last == 0) return true;
    return DayOfMonth(last) != DayOfMonth(Moment::LocalNow());
}

void DataManager::InitDaily() {
    // Must be asked before the stored time is overwritten below, since NextDay compares against
    // it.
    const bool isNewDay = NextDay();
    DataGame& game = Preference::Instance().DataGame;
    game.DailyRewardLastTime(Moment::LocalNow());
    if (!isNewDay) return;
    game.PlayerInfo.FreeGoldCount = 5;
    game.PlayerInfo.FreeGemCount = 5;
    game.ShopWarning = true;
}

std::vector<int> DataManager::RandomNumbers(int size, int max) const {
    const int count = std::min(size, max);
    if (count <= 0) return {};
    std::vector<int> pool(static_cast<size_t>(max));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    drawn.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The pool holds max - i numbers at this point, and erasing each drawn one rules out
        // repeats. With max 3, drawing index 1 twice gives 1 and then 2.
        const auto index = static_cast<size_t>(fw::Random::Range(0, max - i));
        drawn.push_back(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

int DataManager::RandomId(const std::vector<int>& value) const {
    // The entries act as percentages: with {70, 25, 5}, a draw of 69 gives index 0, 70 gives 1 and
    // 95 gives 2.
    const int draw = fw::Random::Range(0, 100);
    int64_t sum = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        sum += value[i];
        if (draw < sum) return static_cast<int>(i);
    }
    // Reached when the entries add up to no more than the draw, or when there are none.
    return 0;
}

}  // namespace fletchwold
